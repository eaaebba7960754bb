/*
 * Builds the grey panel of a ticker run: the ticker line, three mode frames holding six option
 * buttons and the two count boxes, the speed bar and its label, the count read-outs, the Start,
 * Stop and Reset buttons, and the animation box. Every user action is handed to the TickerRun.
 * Edits and option clicks go through trapped(), which then calls syncFromRun() to copy the run's
 * state back into the widgets.
 */
#include "TickerPanel.h"

#include "AnimationControl.h"
#include "DesignFit.h"
#include "FieldDisplayRun.h"
#include "KeyScrollBar.h"
#include "Prompt.h"
#include "TickerRun.h"
#include "Twips.h"
#include "UserLocale.h"
#include "VbColor.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace zerin {

TickerPanel::TickerPanel(TickerRun* run, QWidget* parent) : QWidget(parent), m_run(run)
{
    setObjectName(QStringLiteral("Picture4"));
    greyPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);

    // The ticker: one line under the term list, as wide as it. A long text
    // must not widen the window, so the label ignores its text's width.
    m_kontrolle = new QLabel(this);
    m_kontrolle->setObjectName(QStringLiteral("Kontrolle"));
    m_kontrolle->setTextFormat(Qt::PlainText);
    m_kontrolle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_kontrolle->setAutoFillBackground(true);
    {
        QFont f = m_kontrolle->font();
        // The ticker's font is 1.6 times the default size and bold; its minimum height follows
        // from those metrics plus 8 pixels.
        f.setPointSizeF(f.pointSizeF() * 1.6);
        f.setBold(true);
        m_kontrolle->setFont(f);
        QPalette p = m_kontrolle->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        m_kontrolle->setPalette(p);
        m_kontrolle->setMinimumHeight(m_kontrolle->fontMetrics().height() + 8);
        m_kontrolle->setContentsMargins(6, 2, 6, 2);
    }
    column->addWidget(m_kontrolle);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Options are numbered across the frames: "Endlos" holds 1 and 2, "Gesamtzeit (s)" holds 3 and
    // 4, and "Anzahl" holds 5 and 6, each pair being "Zeile" then "Text".
    row->addWidget(modeFrame(QStringLiteral("Frame2"), QStringLiteral("Endlos"), 1, nullptr));
    m_gsZeile = new QLineEdit(QStringLiteral("0"), this);
    m_gsZeile->setObjectName(QStringLiteral("GS_Zeile"));
    m_gsAnzahl = new QLineEdit(QStringLiteral("0"), this);
    m_gsAnzahl->setObjectName(QStringLiteral("GS_Anzahl"));
    row->addWidget(
        modeFrame(QStringLiteral("Frame1"), QStringLiteral("Gesamtzeit (s)"), 3, m_gsZeile));
    row->addWidget(modeFrame(QStringLiteral("Frame4"), QStringLiteral("Anzahl"), 5, m_gsAnzahl));
    // The filter selects a box's text on focus and reports to the run when GS_Zeile loses the
    // focus.
    for (QLineEdit* box : {m_gsZeile, m_gsAnzahl}) {
        box->setFixedWidth(twips(this, 900));
        box->installEventFilter(this);
    }
    // Each keystroke's text goes to the run at once; trapped() then writes back whatever the run
    // made of it.
    connect(m_gsAnzahl, &QLineEdit::textEdited, this,
            [this](const QString& text) { trapped([&] { m_run->setGsAnzahl(text); }); });
    connect(m_gsZeile, &QLineEdit::textEdited, this,
            [this](const QString& text) { trapped([&] { m_run->setGsZeile(text); }); });
    row->addWidget(settingsFrame(), 1);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    m_command1 = new QPushButton(QStringLiteral("St&art"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2 = new QPushButton(QStringLiteral("Sto&pp"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {m_command1, m_command2}) {
        b->setMinimumWidth(twips(this, 1140));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    row->addLayout(buttons);

    auto* aniSlot = new QWidget(this);
    aniSlot->setObjectName(QStringLiteral("aniZerin"));
    // The slot is a fixed 1200-twip square; the animation fills it and its own painting shrinks a
    // larger frame to fit.
    aniSlot->setFixedSize(twips(this, 1200), twips(this, 1200));
    auto* aniLayout = new QVBoxLayout(aniSlot);
    aniLayout->setContentsMargins(0, 0, 0, 0);
    m_animation = new AnimationControl(aniSlot);
    m_animation->setObjectName(QStringLiteral("aniZerinClip"));
    aniLayout->addWidget(m_animation);
    row->addWidget(aniSlot, 0, Qt::AlignTop);
    column->addLayout(row);
    column->addStretch(1);

    connect(m_command1, &QPushButton::clicked, this, [this] {
        m_run->start();
        m_hScroll1->setFocus(Qt::OtherFocusReason);
    });
    connect(m_command2, &QPushButton::clicked, this, [this] { m_run->stop(); });
    // Brings the new widgets in line with the run's current state from the start.
    syncFromRun();
}

// Builds one mode frame with an optional input box above its two options; firstOption is the
// number of the frame's first option, and each option is stored at m_options[number - 1].
QGroupBox* TickerPanel::modeFrame(const QString& name, const QString& caption, int firstOption,
                                  QLineEdit* box)
{
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(name);
    group->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(2);
    if (box)
        layout->addWidget(box);
    const QString captions[2] = {QStringLiteral("Zeile"), QStringLiteral("Text")};
    for (int i = 0; i < 2; ++i) {
        const int number = firstOption + i;
        auto* option = new QRadioButton(captions[i], group);
        option->setObjectName(QStringLiteral("Option%1").arg(number));
        // One of six across three frames: the run decides which.
        option->setAutoExclusive(false);
        // The click passes the option's number, 1 to 6, to clickOption.
        connect(option, &QRadioButton::clicked, this, [this, number] { clickOption(number); });
        m_options[number - 1] = option;
        layout->addWidget(option);
    }
    layout->addStretch();
    return group;
}

// A read-only, unfocusable, frameless, right-aligned box for a count that the run supplies.
QLineEdit* TickerPanel::counterBox(const QString& name)
{
    auto* box = new QLineEdit(QStringLiteral("0"), this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(twips(this, 1100));
    return box;
}

QGroupBox* TickerPanel::settingsFrame()
{
    auto* group = new QGroupBox(QStringLiteral("Einstellungen"), this);
    group->setObjectName(QStringLiteral("Frame3"));
    auto* form = new QFormLayout(group);
    form->setContentsMargins(8, 4, 8, 6);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(4);

    // Start hands it the focus; from there the keys change the speed.
    m_hScroll1 = new KeyScrollBar(Qt::Horizontal, group);
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll1->setRange(TickerRun::kMinSpeed, TickerRun::kMaxSpeed);
    m_hScroll1->setPageStep(10);
    m_hScroll1->setSingleStep(1);
    // The bar starts at kMaxSpeed; syncFromRun then replaces that with the run's speed.
    m_hScroll1->setValue(TickerRun::kMaxSpeed);
    m_hScroll1->setMinimumWidth(twips(this, 1500));
    m_label3 = new QLabel(group);
    m_label3->setObjectName(QStringLiteral("Label3"));
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(m_hScroll1, 1);
    speedRow->addWidget(m_label3);
    form->addRow(QStringLiteral("Zeit zwischen zwei Zeichen:"), speedRow);
    connect(m_hScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { m_run->setSpeed(value); });

    m_counter = counterBox(QStringLiteral("Counter"));
    m_zeichen = counterBox(QStringLiteral("Zeichen"));
    form->addRow(QStringLiteral("Anzahl vollendeter Durchläufe:"), m_counter);
    form->addRow(QStringLiteral("Anzahl balancierter Zeichen:"), m_zeichen);
    m_command3 = new QPushButton(QStringLiteral("&Reset"), group);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setMinimumWidth(twips(this, 1140));
    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(m_command3);
    resetRow->addStretch(1);
    form->addRow(QString(), resetRow);
    connect(m_command3, &QPushButton::clicked, this, [this] { m_run->reset(); });
    return group;
}

// Runs the handler under the program-wide zerin::trapped, then copies the run's state back into
// the widgets, whatever the handler changed.
void TickerPanel::trapped(const std::function<void()>& handler)
{
    zerin::trapped(handler);
    syncFromRun();
}

void TickerPanel::clickOption(int number)
{
    // chooseOption reports whether a count box should take the focus. That box is GS_Zeile for a
    // Gesamtzeit option and GS_Anzahl otherwise, and it gets the focus only when enabled.
    bool focus = false;
    trapped([&] { focus = m_run->chooseOption(number); });
    if (!focus)
        return;
    QLineEdit* box = m_run->isGesamtzeitOption() ? m_gsZeile : m_gsAnzahl;
    if (box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

void TickerPanel::syncFromRun()
{
    // Only the run's option is checked, so the six buttons act as one group though they sit in
    // three frames; an option number outside 1 to 6 leaves all of them unchecked.
    for (int i = 0; i < 6; ++i)
        m_options[i]->setChecked(m_run->option() == i + 1);
    auto syncBox = [this](QLineEdit* box, const QString& text, bool enabled) {
        // Texts are set only when they differ, so a box being typed in keeps its cursor.
        if (box->text() != text)
            box->setText(text);
        box->setEnabled(enabled);
        // The base colour is set for all three colour groups, so a disabled box shows grey and an
        // enabled one the window background, with disabled text in dark grey.
        QPalette palette = box->palette();
        const QColor back = vbColor(enabled ? kVbWindowBackground : kVbGrey, this->palette());
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, back);
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
        box->setPalette(palette);
    };
    syncBox(m_gsZeile, m_run->gsZeile(), m_run->gsZeileEnabled());
    syncBox(m_gsAnzahl, m_run->gsAnzahl(), m_run->gsAnzahlEnabled());
    if (m_kontrolle->text() != m_run->Kontrolle())
        m_kontrolle->setText(m_run->Kontrolle());
    if (m_counter->text() != m_run->Counter())
        m_counter->setText(m_run->Counter());
    if (m_zeichen->text() != m_run->Zeichen())
        m_zeichen->setText(m_run->Zeichen());
    if (m_hScroll1->value() != m_run->speed())
        m_hScroll1->setValue(m_run->speed());
    // The speed is held in milliseconds: 250 shows as 0.25 Sekunden, with the decimal sign of the
    // user's locale.
    const QString speedText =
        userLocale().toString(m_run->speed() / 1000.0, 'g', QLocale::FloatingPointShortest) +
        QStringLiteral(" Sekunden");
    if (m_label3->text() != speedText)
        m_label3->setText(speedText);
    // The animation plays exactly while the run says so; play() and stop() are called only when
    // that changes.
    if (m_animation->isPlaying() != m_run->animationPlaying()) {
        if (m_run->animationPlaying())
            m_animation->play();
        else
            m_animation->stop();
    }
}

bool TickerPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        // The whole text is selected once the click that gave the focus is
        // through.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (box && box == m_gsZeile && event->type() == QEvent::FocusOut) {
        // Leaving GS_Zeile lets the run act on the finished entry, and then the widgets are
        // synced.
        trapped([this] { m_run->leaveGsZeile(); });
    }
    // The event is passed on, so the boxes still receive every focus event.
    return QWidget::eventFilter(watched, event);
}

} // namespace zerin
