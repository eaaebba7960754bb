/*
 * Builds the "Einstellungen" frame's widgets and passes each user action to the shared
 * Balance3Run, then redraws itself from the run's state. An option click goes through chooseMode,
 * which asks the run to change mode, mirrors the result and then focuses the field the run named.
 * Typing is forwarded as text only, and leaving a field, seen through the event filter, lets the
 * run normalise the text before syncFromRun copies texts, mode and enabled flags back. Start and
 * Stop clicks are only re-emitted as signals for the owning window.
 */
#include "Balance3Settings.h"

#include "Prompt.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zerin {

// The run must be non-null: the final syncFromRun and every handler use it unchecked.
Balance3Settings::Balance3Settings(Balance3Run* run, QWidget* parent)
    : QGroupBox(QStringLiteral("Einstellungen"), parent), m_run(run)
{
    setObjectName(QStringLiteral("Frame2"));
    m_optEndlos = new QRadioButton(QStringLiteral("Endlos"), this);
    m_optEndlos->setObjectName(QStringLiteral("optEndlos"));
    m_optGesamtzeit = new QRadioButton(QStringLiteral("Gesamtzeit (s)"), this);
    m_optGesamtzeit->setObjectName(QStringLiteral("optGesamtzeit"));
    m_optAnzahl = new QRadioButton(QStringLiteral("Anzahl"), this);
    m_optAnzahl->setObjectName(QStringLiteral("optAnzahl"));
    // Endlos is only the first look; syncFromRun at the end checks whichever mode the run holds,
    // and auto-exclusive radio buttons uncheck the rest.
    m_optEndlos->setChecked(true);
    m_gsZeile = makeField(QStringLiteral("GS_Zeile"));
    m_gsAnzahl = makeField(QStringLiteral("GS_Anzahl"));
    m_start = new QPushButton(QStringLiteral("St&art"), this);
    m_start->setObjectName(QStringLiteral("Command1"));
    m_stop = new QPushButton(QStringLiteral("Sto&pp"), this);
    m_stop->setObjectName(QStringLiteral("Command2"));

    // Options and buttons span both columns, while each field sits in column 1 under its own
    // option and is indented by column 0's minimum width of 16. Row 7 takes the spare height so
    // the controls stay at the top.
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_optEndlos, 0, 0, 1, 2);
    grid->addWidget(m_optGesamtzeit, 1, 0, 1, 2);
    grid->addWidget(m_gsZeile, 2, 1);
    grid->addWidget(m_optAnzahl, 3, 0, 1, 2);
    grid->addWidget(m_gsAnzahl, 4, 1);
    grid->addWidget(m_start, 5, 0, 1, 2);
    grid->addWidget(m_stop, 6, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 16);
    grid->setRowStretch(7, 1);

    // clicked comes only from the user, not from setChecked, so the run is not asked to change
    // mode again when syncFromRun mirrors it.
    connect(m_optEndlos, &QRadioButton::clicked, this,
            [this] { chooseMode(Balance3Mode::Endlos); });
    connect(m_optGesamtzeit, &QRadioButton::clicked, this,
            [this] { chooseMode(Balance3Mode::Gesamtzeit); });
    connect(m_optAnzahl, &QRadioButton::clicked, this,
            [this] { chooseMode(Balance3Mode::Anzahl); });
    // textEdited is not raised by setText, so syncFromRun writing the run's text back is not taken
    // for typing.
    connect(m_gsZeile, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_run->setFieldTyped(Balance3Run::Field::Zeile, text); });
    connect(m_gsAnzahl, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_run->setFieldTyped(Balance3Run::Field::Anzahl, text);
    });
    connect(m_start, &QPushButton::clicked, this, &Balance3Settings::startClicked);
    connect(m_stop, &QPushButton::clicked, this, &Balance3Settings::stopClicked);
    // Without this first mirror the fields would keep Qt's default enabled look until the run next
    // changed.
    syncFromRun();
}

QLineEdit* Balance3Settings::makeField(const QString& name)
{
    // Starts with "0", the same text the run's fields start with. The event filter lets focus
    // changes reach eventFilter.
    auto* field = new QLineEdit(QStringLiteral("0"), this);
    field->setObjectName(name);
    field->setMaximumWidth(90);
    field->installEventFilter(this);
    return field;
}

QRadioButton* Balance3Settings::option(Balance3Mode mode) const
{
    // Every enumerator returns a button; nullptr comes only from a value outside the enum, and
    // syncFromRun skips that.
    switch (mode) {
    case Balance3Mode::Endlos:
        return m_optEndlos;
    case Balance3Mode::Gesamtzeit:
        return m_optGesamtzeit;
    case Balance3Mode::Anzahl:
        return m_optAnzahl;
    }
    return nullptr;
}

void Balance3Settings::chooseMode(Balance3Mode mode)
{
    // The run changes first, the frame then mirrors it, and the focus comes last, because a field
    // that is still disabled cannot take the focus.
    const Balance3Run::Field focus = m_run->chooseMode(mode);
    syncFromRun();
    focusField(focus);
}

void Balance3Settings::focusField(Balance3Run::Field field)
{
    // Field::None leaves the focus where it is.
    if (field == Balance3Run::Field::Zeile)
        m_gsZeile->setFocus(Qt::OtherFocusReason);
    else if (field == Balance3Run::Field::Anzahl)
        m_gsAnzahl->setFocus(Qt::OtherFocusReason);
}

void Balance3Settings::paintField(QLineEdit* field, bool enabled)
{
    field->setEnabled(enabled);
    // Base is set in every colour group, so the colour does not change with window activation or
    // the style's disabled look.
    QPalette p = field->palette();
    // Enabled: the window background; disabled: the window's own light grey.
    const QColor back =
        enabled ? palette().color(QPalette::Active, QPalette::Base) : QColor(0xC0, 0xC0, 0xC0);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, back);
    // The "0" of a disabled field stays readable on the grey.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
    field->setPalette(p);
}

void Balance3Settings::syncFromRun()
{
    // Only the run's option is checked, and only when it is not already checked; auto-exclusivity
    // clears the others.
    if (QRadioButton* chosen = option(m_run->mode()); chosen && !chosen->isChecked())
        chosen->setChecked(true);
    // Text is written only when it differs, because setText puts the cursor at the end and drops
    // the user's selection.
    if (m_gsZeile->text() != m_run->gsZeile())
        m_gsZeile->setText(m_run->gsZeile());
    if (m_gsAnzahl->text() != m_run->gsAnzahl())
        m_gsAnzahl->setText(m_run->gsAnzahl());
    paintField(m_gsZeile, m_run->gsZeileEnabled());
    paintField(m_gsAnzahl, m_run->gsAnzahlEnabled());
}

bool Balance3Settings::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && (field == m_gsZeile || field == m_gsAnzahl)) {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, field,
                               [field] { field->setSelection(0, int(field->text().size())); });
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving a field lets the run normalise its text and run init_send3. syncFromRun then
            // shows the normalised text and any change of enabled state.
            m_run->leaveField(field == m_gsZeile ? Balance3Run::Field::Zeile
                                                 : Balance3Run::Field::Anzahl);
            syncFromRun();
        }
    }
    // The focus events are never consumed, so the fields still handle them themselves.
    return QGroupBox::eventFilter(watched, event);
}

} // namespace zerin
