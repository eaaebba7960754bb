/*
 * Builds the code creator's widgets at design positions converted with twips(), forwards each user
 * action to a CodeCreator and mirrors the creator's labels and choices back through refresh(). The
 * text boxes report edits through sourceEdited, which hands the creator their CR LF form. Setters
 * called from code raise m_settingText so that this path stays quiet. Start/Stopp drives a draw
 * and a timer that cycles eight animation pictures, with a ninth shown at rest. The power and
 * digit-count choice groups sit at the panel's foot and follow it on resize.
 */
#include "CodeCreatorPanel.h"

#include "AnalysisPanel.h"
#include "CodeCreatorPictures.h"
#include "DesignFit.h"
#include "Globals.h"
#include "MultiLineBox.h"
#include "OptionGroup.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "Twips.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <exception>

namespace zerin {

namespace {

// Back colours of the code labels (red, green, blue).
const QColor kCodeBack(132, 214, 214);
const QColor kCauseBack(255, 192, 192);
const QColor kAlphaBack(192, 255, 192);
const QColor kRed(255, 0, 0);

// The designed size of the panel; "Potenzen" and below it "Code" stand at its
// foot, "Code" ending this far above it, the two this far apart.
constexpr int kWidth = 11923;
constexpr int kHeight = 5173;
constexpr int kFrame4AboveFoot = 25;
constexpr int kFrame7Left = 7665;
constexpr int kChoiceFramesGap = 15;
// The room the design leaves below the options of "Potenzen".
constexpr int kBelowOptions = 55;

void place(QWidget* w, int left, int top, int width, int height)
{
    // Each value is converted by twips with the widget itself, so the whole rectangle uses one
    // conversion.
    w->setGeometry(twips(w, left), twips(w, top), twips(w, width), twips(w, height));
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                 int width, int height)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    place(box, left, top, width, height);
    return box;
}

} // namespace

CodeCreatorPanel::CodeCreatorPanel(QWidget* parent) : QWidget(parent)
{
    // The minimum size is the designed size; fitChoiceFrames raises its height later by whatever
    // the choice frames grow.
    setObjectName(QStringLiteral("Picture100"));
    setMinimumSize(twips(this, kWidth), twips(this, kHeight));
    // The designed places are measured for the small dialog font.
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);
    // bounded(10) yields 0 to 9, the range DigitSource promises, from the global generator.
    m_digitSource = [] { return int(QRandomGenerator::global()->bounded(10)); };
    m_tAnimation.setObjectName(QStringLiteral("tAnimation"));
    connect(&m_tAnimation, &VbTimer::tick, this, &CodeCreatorPanel::tAnimation_Timer);

    const QSize pictureSize(twips(this, 3825), twips(this, 3210));
    // Pictures 0 to 7 are the animation frames and picture 8 is the rest picture. All nine are
    // drawn at the size of the imgA label placed in buildSource3.
    for (int i = 0; i < 8; ++i)
        m_img[i] = drawAnimationFrame(i, pictureSize);
    m_img[8] = drawRestPicture(pictureSize);

    buildSources();
    buildLinks();
    buildSource3();
    buildChoices();
    // Must follow buildSource3, which creates m_imgA; refresh() needs every label and option
    // built.
    showPicture(8);
    refresh();
}

// ---- Building --------------------------------------------------------------

QLabel* CodeCreatorPanel::codeLabel(QWidget* parent, const QString& name, int left, int top,
                                    int width, const QColor& back)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
    // Right alignment together with the caption's trailing blanks keeps the digits just inside the
    // right border.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setPointSizeF(9.75);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    // Without auto-fill the Window colour set in the palette would not be painted behind the text.
    l->setAutoFillBackground(true);
    // The trailing blanks of a caption keep the digits off the border.
    l->setTextFormat(Qt::PlainText);
    // Every code label has the same height; callers choose only the position and width.
    place(l, left, top, width, 285);
    return l;
}

QLabel* CodeCreatorPanel::label(QWidget* parent, const QString& name, const QString& text, int left,
                                int top, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // The size fits the text first, and only the position comes from the design.
    l->adjustSize();
    l->move(twips(l, left), twips(l, top));
    return l;
}

QLabel* CodeCreatorPanel::powerLabel(QWidget* parent, const QString& name, int left, int top,
                                     bool red)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    if (red) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kRed);
        l->setPalette(p);
    }
    // A fixed box, so "Potenz p" and an empty caption take the same room.
    place(l, left, top, 1400, 210);
    return l;
}

QToolButton* CodeCreatorPanel::clearButton(QWidget* parent, const QString& name,
                                           const QString& tooltip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(clearSourceIcon());
    b->setToolTip(tooltip);
    b->setAutoRaise(false);
    // Every clear button takes the same place near the top of its frame.
    place(b, 855, 0, 390, 330);
    return b;
}

void CodeCreatorPanel::buildSources()
{
    const QString blanks(13, u' ');
    auto* frame6 = frame(this, QStringLiteral("Frame6"), QStringLiteral("Quelle 1") + blanks, 0, 0,
                         7605, 1410);
    auto* clear1 =
        clearButton(frame6, QStringLiteral("cmdLoescheQuelle1"), QStringLiteral("Lösche Quelle 1"));
    m_quelle1 = new QPlainTextEdit(frame6);
    m_quelle1->setObjectName(QStringLiteral("Quelle1"));
    m_quelle1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab is passed on instead of typed, so it moves focus out of the box.
    passTabOn(m_quelle1);
    place(m_quelle1, 1320, 225, 6105, 750);
    label(frame6, QStringLiteral("Label17"), QStringLiteral("Code 1"), 240, 1035);
    m_code1 = codeLabel(frame6, QStringLiteral("Code1"), 1320, 1035, 3030, kCodeBack);
    auto* trim = new QPushButton(QStringLiteral("&Trim"), frame6);
    trim->setObjectName(QStringLiteral("cmdTrim"));
    place(trim, 4725, 1020, 1335, 330);
    auto* edit = new QPushButton(QStringLiteral("Bearbe&iten"), frame6);
    edit->setObjectName(QStringLiteral("cmdEditQuelle1"));
    place(edit, 6085, 1020, 1335, 330);

    auto* frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("Quelle 2") + blanks, 0,
                         1425, 7605, 1800);
    auto* clear2 =
        clearButton(frame1, QStringLiteral("cmdLoescheQuelle2"), QStringLiteral("Lösche Quelle 2"));
    m_quelle2 = new QPlainTextEdit(frame1);
    m_quelle2->setObjectName(QStringLiteral("Quelle2"));
    m_quelle2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    passTabOn(m_quelle2);
    place(m_quelle2, 1320, 225, 6135, 750);
    label(frame1, QStringLiteral("Label10"), QStringLiteral("Code 2"), 240, 1035);
    m_code2 = codeLabel(frame1, QStringLiteral("Code2"), 1320, 1035, 3030, kCodeBack);
    QLabel* label3 =
        label(frame1, QStringLiteral("Label3"), QStringLiteral("Ursache(n)"), 210, 1365, true);
    {
        QPalette p = label3->palette();
        p.setColor(QPalette::WindowText, kRed);
        label3->setPalette(p);
    }
    m_ursache = codeLabel(frame1, QStringLiteral("lbl_Ursache"), 1320, 1365, 3030, kCauseBack);
    m_p12 = powerLabel(frame1, QStringLiteral("lbl_P12"), 210, 1530, true);
    label(frame1, QStringLiteral("Label13"), QStringLiteral("Alpha-Code"), 4515, 975, true);
    m_ap = powerLabel(frame1, QStringLiteral("lbl_AP"), 5625, 975, false);
    label(frame1, QStringLiteral("Label15"), QStringLiteral("Ausgleichs-Code zu  Ursache(n)"), 4515,
          1140, true);
    m_ausgleich = codeLabel(frame1, QStringLiteral("lbl_Ausgleich"), 4440, 1365, 3030, kAlphaBack);
    fitIntoFrame(frame6);
    fitIntoFrame(frame1);

    // Both boxes share sourceEdited, which tells them apart by the pointer passed.
    connect(m_quelle1, &QPlainTextEdit::textChanged, this, [this] { sourceEdited(m_quelle1); });
    connect(m_quelle2, &QPlainTextEdit::textChanged, this, [this] { sourceEdited(m_quelle2); });
    connect(clear1, &QToolButton::clicked, this, &CodeCreatorPanel::cmdLoescheQuelle1_Click);
    connect(clear2, &QToolButton::clicked, this, &CodeCreatorPanel::cmdLoescheQuelle2_Click);
    connect(trim, &QPushButton::clicked, this, &CodeCreatorPanel::cmdTrim_Click);
    connect(edit, &QPushButton::clicked, this, &CodeCreatorPanel::cmdEditQuelle1_Click);
}

namespace {

// The four lines of "Verknüpfungen": the copies of Code 1 and Code 2 to the
// Beta-Code, the copy of Code 3 and the Beta-Code to the Omega-Code.
class LinkLines final : public QWidget
{
public:
    explicit LinkLines(QWidget* parent) : QWidget(parent)
    {
        // The overlay sits on top of the frame's area, so mouse events pass through to the widgets
        // around it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A 4-pixel line in the code-label colour with flat ends, so the line ends stop at the
        // label edges.
        p.setPen(QPen(kCodeBack, 4, Qt::SolidLine, Qt::FlatCap));
        const auto at = [this](int x, int y) { return QPointF(twips(this, x), twips(this, y)); };
        p.drawLine(at(3270, 412), at(4440, 652));   // Line1: Code 1 to Beta
        p.drawLine(at(3270, 922), at(4440, 652));   // Line2: Code 2 to Beta
        p.drawLine(at(3270, 1432), at(4440, 1432)); // Line3: Code 3 to Omega
        p.drawLine(at(4290, 652), at(4290, 1432));  // Line4: Beta to Omega
    }
};

} // namespace

void CodeCreatorPanel::buildLinks()
{
    auto* frame5 = frame(this, QStringLiteral("Frame5"), QStringLiteral("Verknüpfungen Code 1,2,3"),
                         0, 3240, 7605, 1905);
    auto* lines = new LinkLines(frame5);
    lines->setObjectName(QStringLiteral("Line1"));
    place(lines, 0, 0, 7605, 1905);
    m_vq1 = codeLabel(frame5, QStringLiteral("lbl_VQ1"), 240, 270, 3030, kCodeBack);
    m_vq2 = codeLabel(frame5, QStringLiteral("lbl_VQ2"), 240, 780, 3030, kCodeBack);
    m_vq3 = codeLabel(frame5, QStringLiteral("lbl_VQ3"), 240, 1290, 3030, kCodeBack);
    label(frame5, QStringLiteral("Label2"), QStringLiteral("Beta-Code"), 4440, 270, true);
    m_vqu1 = codeLabel(frame5, QStringLiteral("lbl_VQU1"), 4440, 510, 3030, kCodeBack);
    m_bp = powerLabel(frame5, QStringLiteral("lbl_BP"), 4440, 810, false);
    // Right-aligned labels end where the Beta- and Omega-Code labels end.
    QLabel* label14 =
        label(frame5, QStringLiteral("Label14"), QStringLiteral("Code 1,2 "), 6345, 270, true);
    label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // 4440 + 3030 = 7470, the right edge of lbl_VQU1 and lbl_VQU2.
    label14->move(twips(label14, 4440 + 3030) - label14->width(), label14->y());
    label(frame5, QStringLiteral("Label12"), QStringLiteral("Omega-Code"), 4440, 1050, true);
    m_vqu2 = codeLabel(frame5, QStringLiteral("lbl_VQU2"), 4440, 1290, 3030, kCodeBack);
    m_op = powerLabel(frame5, QStringLiteral("lbl_OP"), 4440, 1575, false);
    QLabel* label19 =
        label(frame5, QStringLiteral("Label19"), QStringLiteral("Code 1,2,3"), 6120, 1050, true);
    label19->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label19->move(twips(label19, 4440 + 3030) - label19->width(), label19->y());
    // Stacked below the labels, so the labels cover the line ends.
    lines->lower();
    fitIntoFrame(frame5);
}

void CodeCreatorPanel::buildSource3()
{
    auto* frame3 = frame(this, QStringLiteral("Frame3"),
                         QStringLiteral("Quelle 3") + QString(13, u' '), 7665, 0, 4215, 4035);
    auto* clear3 =
        clearButton(frame3, QStringLiteral("cmdLoescheQuelle3"), QStringLiteral("Lösche Quelle 3"));
    m_imgA = new QLabel(frame3);
    m_imgA->setObjectName(QStringLiteral("imgA"));
    m_imgA->setFrameShape(QFrame::Box);
    m_imgA->setScaledContents(true);
    place(m_imgA, 195, 360, 3825, 3210);
    label(frame3, QStringLiteral("Label7"), QStringLiteral("Code 3"), 195, 3675);
    m_code3 = codeLabel(frame3, QStringLiteral("Code3"), 810, 3630, 2025, kCodeBack);
    m_startStopp = new QPushButton(QStringLiteral("Start"), frame3);
    m_startStopp->setObjectName(QStringLiteral("StartStopp"));
    // The checked state marks a draw in progress; every change of it reaches startStoppToggled.
    m_startStopp->setCheckable(true);
    place(m_startStopp, 2925, 3630, 1140, 330);
    fitIntoFrame(frame3);
    connect(clear3, &QToolButton::clicked, this, &CodeCreatorPanel::cmdLoescheQuelle3_Click);
    connect(m_startStopp, &QPushButton::toggled, this, &CodeCreatorPanel::startStoppToggled);
}

void CodeCreatorPanel::buildChoices()
{
    m_frame7 = frame(this, QStringLiteral("Frame7"), QStringLiteral("Potenzen"), kFrame7Left, 4050,
                     4215, 570);
    for (int i = 0; i < 8; ++i) {
        auto* option = new QRadioButton(QString::number(i), m_frame7);
        option->setObjectName(QStringLiteral("optPotenz(%1)").arg(i));
        // Options stand 500 apart: option 7 starts at 3650 and ends at 4130, inside the 4215-wide
        // frame.
        place(option, 150 + i * 500, 230, 480, 285);
        // A choice by the mouse, by the arrow keys or Space, or by an
        // accessibility tool's toggle all end in this signal; refresh()
        // showing the creator's own choice runs nothing.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_creator.power() != i)
                clickPower(i);
        });
        m_optPotenz[i] = option;
    }

    m_frame4 =
        frame(this, QStringLiteral("Frame4"), QStringLiteral("Code"), kFrame7Left, 4635, 2670, 510);
    label(m_frame4, QStringLiteral("Label5"), QStringLiteral("Stellen"), 150, 210);
    const QString captions[3] = {QStringLiteral("7 "), QStringLiteral("8 "), QStringLiteral("12 ")};
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(captions[i - 1], m_frame4);
        option->setObjectName(QStringLiteral("optCodeStellen(%1)").arg(i));
        // The three options start at 900, 1460 and 2020; the last ends at 2580 in the 2670-wide
        // frame.
        place(option, 900 + (i - 1) * 560, 190, 560, 285);
        // As the powers: every way of choosing; the click runs when the
        // selection changes.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_creator.codeStellenOption() != i)
                clickCodeStellen(i);
        });
        m_optCodeStellen[i - 1] = option;
    }

    // The keyboard enters each group at its choice, and the arrows choose.
    keyboardChoosesIn({m_optPotenz.begin(), m_optPotenz.end()});
    keyboardChoosesIn({m_optCodeStellen.begin(), m_optCodeStellen.end()});

    m_cmdSpeichernHC = new QPushButton(QStringLiteral("Kopieren"), this);
    m_cmdSpeichernHC->setObjectName(QStringLiteral("cmdSpeichernHC"));
    place(m_cmdSpeichernHC, 10575, 4755, 1140, 330);
    connect(m_cmdSpeichernHC, &QPushButton::clicked, this, &CodeCreatorPanel::cmdSpeichernHC_Click);
    // Runs after both frames and all their options exist, since it measures them.
    fitChoiceFrames();
}

void CodeCreatorPanel::fitChoiceFrames()
{
    // The frames' caption is taller here than in the design: the options
    // move below it, "Stellen" stays level with its options, and each frame
    // grows to hold them. The panel grows by as much, so nothing else moves.
    int grown = 0;
    for (QGroupBox* f : {m_frame7, m_frame4}) {
        fitIntoFrame(f);
        int bottom = 0;
        for (QWidget* c : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            bottom = std::max(bottom, c->geometry().bottom() + 1);
        const int border = f->height() - (f->contentsRect().bottom() + 1);
        // Example: children ending at 40, 55 units of room worth 4 pixels and a 2-pixel border
        // need a height of 46. A 40-pixel frame grows by 6, which is added to grown.
        const int need = bottom + twips(this, kBelowOptions) + border;
        if (need > f->height()) {
            grown += need - f->height();
            f->resize(f->width(), need);
        }
    }
    if (auto* stellen = m_frame4->findChild<QLabel*>(QStringLiteral("Label5"))) {
        const QRect option = m_optCodeStellen[0]->geometry();
        // Centres "Stellen" on the first digit option, which shares the same row as the other
        // options.
        stellen->move(stellen->x(), option.top() + (option.height() - stellen->height()) / 2);
    }
    // The frames' growth is added to the minimum height, so the choice frames stay below the
    // panel's other widgets.
    setMinimumSize(twips(this, kWidth), twips(this, kHeight) + grown);
}

void CodeCreatorPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // "Code" keeps its distance from the foot of the panel, "Potenzen" stands
    // above it, "Kopieren" level with it.
    const int codeTop = height() - twips(this, kFrame4AboveFoot) - m_frame4->height();
    m_frame4->move(m_frame4->x(), codeTop);
    m_frame7->move(m_frame7->x(), codeTop - twips(this, kChoiceFramesGap) - m_frame7->height());
    // Kopieren is centred vertically on the Code frame.
    m_cmdSpeichernHC->move(m_cmdSpeichernHC->x(),
                           codeTop + (m_frame4->height() - m_cmdSpeichernHC->height()) / 2);
}

// ---- Showing the creator's state --------------------------------------------

void CodeCreatorPanel::refresh()
{
    const CodeCreatorLabels& l = m_creator.labels();
    const std::pair<QLabel*, const QString*> shown[] = {
        {m_code1, &l.Code1},         {m_code2, &l.Code2},
        {m_code3, &l.Code3},         {m_vq1, &l.lbl_VQ1},
        {m_vq2, &l.lbl_VQ2},         {m_vq3, &l.lbl_VQ3},
        {m_vqu1, &l.lbl_VQU1},       {m_vqu2, &l.lbl_VQU2},
        {m_ursache, &l.lbl_Ursache}, {m_ausgleich, &l.lbl_Ausgleich},
        {m_p12, &l.lbl_P12},         {m_ap, &l.lbl_AP},
        {m_bp, &l.lbl_BP},           {m_op, &l.lbl_OP},
    };
    for (const auto& [labelWidget, text] : shown) {
        // Only changed captions are set, so unchanged labels are not updated again.
        if (labelWidget->text() != *text)
            labelWidget->setText(*text);
    }
    // setChecked emits toggled, and the handlers from buildChoices compare with the creator and
    // run nothing.
    for (int i = 0; i < 8; ++i)
        m_optPotenz[i]->setChecked(m_creator.power() == i);
    for (int i = 0; i < 3; ++i)
        m_optCodeStellen[i]->setChecked(m_creator.codeStellenOption() == i + 1);
}

void CodeCreatorPanel::showPicture(int index)
{
    // Index 8 is the rest picture, and 0 to 7 are animation frames.
    m_shownPicture = index;
    m_imgA->setPixmap(m_img[index]);
}

QString CodeCreatorPanel::quelle1Text() const
{
    // The creator sees lines separated by CR LF; all comparisons with its texts use this form.
    return toCrLf(m_quelle1->toPlainText());
}

QString CodeCreatorPanel::quelle2Text() const
{
    return toCrLf(m_quelle2->toPlainText());
}

void CodeCreatorPanel::setQuelle1Text(const QString& text)
{
    if (quelle1Text() == text)
        return;
    // The flag makes sourceEdited ignore the box's textChanged signals, so the creator is set
    // exactly once below.
    m_settingText = true;
    m_quelle1->setPlainText(fromCrLf(text));
    m_settingText = false;
    // The creator takes the text read back from the box, not the argument, so it holds what the
    // box shows.
    m_creator.setQuelle1(quelle1Text());
    refresh();
}

void CodeCreatorPanel::setQuelle2Text(const QString& text)
{
    if (quelle2Text() == text)
        return;
    m_settingText = true;
    m_quelle2->setPlainText(fromCrLf(text));
    m_settingText = false;
    m_creator.setQuelle2(quelle2Text());
    refresh();
}

void CodeCreatorPanel::sourceEdited(QPlainTextEdit* box)
{
    // A text set from code has its computation run by the setter, once.
    if (m_settingText)
        return;
    // The box signals also when nothing changed; the creator computes only
    // for a changed text.
    const bool changed = box == m_quelle1 ? m_creator.setQuelle1(quelle1Text())
                                          : m_creator.setQuelle2(quelle2Text());
    // The labels are redrawn only after a real change.
    if (changed)
        refresh();
}

// ---- Operations ------------------------------------------------------------

void CodeCreatorPanel::startState()
{
    m_tAnimation.setEnabled(false);
    // m_intAnimationIntervall is the interval the next Start gives the timer.
    m_tAnimation.setInterval(0);
    showPicture(8);
    m_intAnimationIntervall = 101;
    m_quelle1->setFocus(Qt::OtherFocusReason);
}

void CodeCreatorPanel::InitCodeStellen()
{
    try {
        // glngCodeStellen is the program's digit setting; an error is reported and the panel still
        // refreshes.
        m_creator.InitCodeStellen(glngCodeStellen);
    } catch (const std::exception& e) {
        showError(e);
    }
    refresh();
}

void CodeCreatorPanel::clickPower(int p)
{
    m_creator.choosePower(p);
    refresh();
}

void CodeCreatorPanel::clickCodeStellen(int option)
{
    m_creator.clickCodeStellen(option);
    refresh();
}

void CodeCreatorPanel::cmdTrim_Click()
{
    try {
        // Each setter returns early for an unchanged text, so only a changed box recomputes and
        // refreshes.
        setQuelle1Text(CodeCreator::trimmedSource(quelle1Text()));
        setQuelle2Text(CodeCreator::trimmedSource(quelle2Text()));
    } catch (const std::exception& e) {
        showError(e);
    }
}

void CodeCreatorPanel::cmdSpeichernHC_Click()
{
    try {
        // Trimming through the panel keeps the boxes and the creator equal before copyItems trims
        // the creator again.
        cmdTrim_Click();
        // Two empty separator entries are added only before an existing list; with no analysis
        // panel nothing is added.
        const bool hasItems = m_analysis && m_analysis->count() > 0;
        const QStringList items = m_creator.copyItems(hasItems);
        // copyItems' trim may have recomputed labels, so they are shown again.
        refresh();
        if (m_analysis) {
            for (const QString& item : items)
                m_analysis->addEntry(item);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

void CodeCreatorPanel::cmdEditQuelle1_Click()
{
    try {
        QPointer<QWidget> created =
            WindowRegistry::instance().create(QStringLiteral("frmAusgaenge"));
        auto* chooser = dynamic_cast<IAddressChooser*>(created.data());
        // A window that is not an IAddressChooser is deleted and nothing is shown.
        if (!chooser) {
            delete created.data();
            return;
        }
        chooser->setAdressenFeld(quelle1Text());
        chooser->setControlName(QStringLiteral("Quelle1"));
        chooser->setCallingForm(m_opener);
        chooser->showModal();
        // The chooser unloads itself when it closes; one that stays is let go.
        if (created)
            created->deleteLater();
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

void CodeCreatorPanel::cmdLoescheQuelle1_Click()
{
    // The creator is cleared first; the box is then emptied quietly, so its textChanged signals do
    // not set the creator again.
    m_creator.clearQuelle1();
    m_settingText = true;
    m_quelle1->clear();
    m_settingText = false;
    refresh();
    m_quelle1->setFocus(Qt::OtherFocusReason);
}

void CodeCreatorPanel::cmdLoescheQuelle2_Click()
{
    m_creator.clearQuelle2();
    m_settingText = true;
    m_quelle2->clear();
    m_settingText = false;
    refresh();
    m_quelle2->setFocus(Qt::OtherFocusReason);
}

void CodeCreatorPanel::cmdLoescheQuelle3_Click()
{
    // Checked before clearQuelle3 empties Code3: the rest picture returns only when a drawn code
    // was shown.
    if (!CodeCreator::isEmptyCaption(m_creator.labels().Code3))
        showPicture(8);
    m_creator.clearQuelle3();
    refresh();
    m_startStopp->setFocus(Qt::OtherFocusReason);
}

void CodeCreatorPanel::Command7_Click()
{
    m_tAnimation.setInterval(0);
    // Releasing the button ends a draw in progress first.
    if (m_startStopp->isChecked())
        m_startStopp->setChecked(false);
    m_settingText = true;
    m_quelle1->clear();
    m_quelle2->clear();
    m_settingText = false;
    // Because the draw has already been released, the creator's reset finds no draw in progress.
    m_creator.reset(glngCodeStellen, m_digitSource);
    showPicture(8);
    refresh();
}

void CodeCreatorPanel::startStoppToggled(bool pressed)
{
    if (pressed) {
        m_startStopp->setText(QStringLiteral("Stopp"));
        m_creator.pressDraw();
        m_tAnimation.setEnabled(true);
        // The interval in use is the one startState set.
        m_tAnimation.setInterval(m_intAnimationIntervall);
    } else {
        m_startStopp->setText(QStringLiteral("Start"));
        // The draw takes its digits from m_digitSource, so Code 3 has the current digit count.
        m_creator.releaseDraw(m_digitSource);
        // The picture shown last stays.
        m_tAnimation.setInterval(0);
        m_tAnimation.setEnabled(false);
    }
    refresh();
}

void CodeCreatorPanel::tAnimation_Timer()
{
    showPicture(m_intAnimationBild);
    // The picture index cycles 0 to 7, and after 7 comes 0; the rest picture 8 is never part of
    // the cycle.
    m_intAnimationBild = (m_intAnimationBild + 1) % 8;
}

} // namespace zerin
