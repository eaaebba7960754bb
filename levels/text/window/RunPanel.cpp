/*
 * Builds the run panel: up to three mode frames with two options each, the Start and Stop buttons,
 * and a slot for the animation. The controls hold no mode of their own. Clicks and edits are
 * forwarded to FieldDisplayRun, and syncFromRun copies the run's mode, box texts and enabled
 * states back. The six options are kept in m_options at index mode value minus 1.
 */
#include "RunPanel.h"

#include "Twips.h"
#include "VbColor.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zerin {

RunPanel::RunPanel(FieldDisplayRun* run, const IAddressLists* window, bool withModes,
                   bool countedModes, QWidget* parent)
    : QWidget(parent), m_run(run), m_window(window)
{
    setObjectName(QStringLiteral("Picture4"));
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);

    // The Endlos frame needs withModes, and the two counted frames also need countedModes.
    // Otherwise the boxes stay null, which syncBox and optionClicked check.
    if (withModes) {
        row->addWidget(frame(QStringLiteral("Frame2"), QStringLiteral("Endlos"),
                             RunMode::EndlosZeile, nullptr));
    }
    if (withModes && countedModes) {
        m_gsZeile = new QLineEdit(QStringLiteral("0"), this);
        m_gsZeile->setObjectName(QStringLiteral("GS_Zeile"));
        m_gsAnzahl = new QLineEdit(QStringLiteral("0"), this);
        m_gsAnzahl->setObjectName(QStringLiteral("GS_Anzahl"));
        row->addWidget(frame(QStringLiteral("Frame1"), QStringLiteral("Gesamtzeit (s)"),
                             RunMode::GesamtzeitZeile, m_gsZeile));
        row->addWidget(frame(QStringLiteral("Frame4"), QStringLiteral("Anzahl"),
                             RunMode::AnzahlZeile, m_gsAnzahl));
        for (QLineEdit* box : {m_gsZeile, m_gsAnzahl}) {
            box->setFixedWidth(twips(this, 900));
            box->installEventFilter(this);
        }
        // textEdited fires only for user input, not for setText in syncFromRun, so syncing does
        // not echo back into the run.
        connect(m_gsAnzahl, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_run->setGsAnzahl(text); });
        // Typed text is only passed on here; it is settled by leaveGsZeile when the box loses
        // focus.
        connect(m_gsZeile, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_run->setGsZeileTyped(text); });
    }

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    m_command1 = new QPushButton(QStringLiteral("St&art"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2 = new QPushButton(QStringLiteral("Sto&pp"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {m_command1, m_command2}) {
        b->setMinimumWidth(twips(this, 1200));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    row->addLayout(buttons);

    m_aniSlot = new QWidget(this);
    m_aniSlot->setObjectName(QStringLiteral("aniZerin"));
    m_aniSlot->setFixedSize(twips(this, 1200), twips(this, 1200));
    auto* aniLayout = new QVBoxLayout(m_aniSlot);
    aniLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_aniSlot, 0, Qt::AlignTop);
    row->addStretch();

    // Start passes the window as the address lists the run balances to.
    connect(m_command1, &QPushButton::clicked, this, [this] { m_run->start(m_window); });
    connect(m_command2, &QPushButton::clicked, this, [this] { m_run->stop(); });
    // The initial sync shows the run's current mode and box states.
    syncFromRun();
}

QGroupBox* RunPanel::frame(const QString& name, const QString& caption, RunMode first,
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
    // A frame whose first mode has value v fills m_options[v-1] and m_options[v], named Option v
    // and Option v+1. The "Text" option takes the mode value after "Zeile".
    const int firstIndex = int(first) - 1;
    const QString captions[2] = {QStringLiteral("Zeile"), QStringLiteral("Text")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[i], group);
        option->setObjectName(QStringLiteral("Option%1").arg(firstIndex + i + 1));
        // One of six across three frames: the run decides which, the
        // controls only show it.
        option->setAutoExclusive(false);
        const RunMode mode = RunMode(firstIndex + i + 1);
        connect(option, &QRadioButton::clicked, this, [this, mode] { optionClicked(mode); });
        m_options[firstIndex + i] = option;
        layout->addWidget(option);
    }
    layout->addStretch();
    return group;
}

QRadioButton* RunPanel::option(RunMode mode) const
{
    // mode must lie in 1 to 6; the slot is null for a frame that was not built.
    return m_options[int(mode) - 1];
}

void RunPanel::optionClicked(RunMode mode)
{
    // Syncing comes before the focus change, so a box the new mode enables is enabled by the time
    // it is focused.
    const bool focusBox = m_run->chooseOption(mode);
    syncFromRun();
    if (!focusBox)
        return;
    QLineEdit* box = m_run->isGesamtzeitMode() ? m_gsZeile : m_gsAnzahl;
    // The box may be missing on a level without counted modes, or locked in this mode.
    if (box && box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

void RunPanel::syncFromRun()
{
    // Every built option is set or cleared, so only the run's mode shows as checked even though
    // the options are not auto-exclusive.
    for (int i = 0; i < 6; ++i) {
        if (m_options[i])
            m_options[i]->setChecked(int(m_run->mode()) == i + 1);
    }
    auto syncBox = [this](QLineEdit* box, const QString& text, bool enabled) {
        if (!box)
            return;
        // Skipping an equal text keeps the cursor where it is while the user types.
        if (box->text() != text)
            box->setText(text);
        box->setEnabled(enabled);
        QPalette palette = box->palette();
        // Enabled boxes get the window background and locked ones grey, in all three colour
        // groups.
        const QColor back = vbColor(enabled ? kVbWindowBackground : kVbGrey, this->palette());
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, back);
        // A locked box still shows its "0", in grey.
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
        box->setPalette(palette);
    };
    // GS_Zeile holds what the user typed until it loses the focus.
    syncBox(m_gsZeile, m_run->gsZeile(), m_run->gsZeileEnabled());
    syncBox(m_gsAnzahl, m_run->gsAnzahl(), m_run->gsAnzahlEnabled());
}

bool RunPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // The zero-delay timer runs selectAll after the mouse press that gave the focus, which would
    // otherwise place the cursor and drop the selection.
    if (box && event->type() == QEvent::FocusIn) {
        // The whole text is selected once the click that gave the focus is
        // through.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (box && box == m_gsZeile && event->type() == QEvent::FocusOut) {
        // Leaving GS_Zeile settles the typed value in the run, and the sync then shows the value
        // the run kept.
        m_run->leaveGsZeile();
        syncFromRun();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zerin
