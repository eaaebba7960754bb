/*
 * Runs the balancing animation of the BE 3 window in one of three modes. Timer 1 alternates
 * between a wait interval and a pass interval while startflag is 1, and in Anzahl mode counts that
 * field down after each pass. Timer 2 counts the Gesamtzeit field down once per tick. start loads
 * the field and registers the run with RunService, and the first tick with startflag 0 clears the
 * field once and ends that registration. State changes emit changed for the window to repaint.
 */
#include "Balance3Run.h"

#include "FieldDisplayRun.h"
#include "RunService.h"
#include "TextUtil.h"
#include "UserLocale.h"
#include "WindowHelpers.h"
#include "WindowInterfaces.h"

namespace zerin {

Balance3Run::Balance3Run(QObject* parent) : QObject(parent)
{
    connect(&m_timer1, &VbTimer::tick, this, &Balance3Run::onRunTick);
    connect(&m_timer2, &VbTimer::tick, this, &Balance3Run::onCountdownTick);
}

Balance3Run::~Balance3Run()
{
    // Both intervals go to 0, the value init_send3 also gives timer 2 where no countdown should
    // run.
    m_timer1.setInterval(0);
    m_timer2.setInterval(0);
}

void Balance3Run::setStartflag(qint32 value)
{
    if (m_startflag == value)
        return;
    m_startflag = value;
    Q_EMIT changed();
}

double Balance3Run::fieldNumber(const QString& text)
{
    // The numeric parse comes first, and vbVal reads any text that parse rejects.
    if (const std::optional<double> value = parseNumeric(QVariant(text)))
        return *value;
    return vbVal(text);
}

Balance3Run::Field Balance3Run::SetOptionFields()
{
    // Both fields go back to "0", and only the mode's own field is enabled. The field to focus is
    // Zeile for Gesamtzeit, Anzahl for Anzahl, and None for Endlos.
    m_gsZeile = QStringLiteral("0");
    m_gsAnzahl = QStringLiteral("0");
    m_zeileEnabled = m_mode == Balance3Mode::Gesamtzeit;
    m_anzahlEnabled = m_mode == Balance3Mode::Anzahl;
    Q_EMIT changed();
    if (m_zeileEnabled)
        return Field::Zeile;
    if (m_anzahlEnabled)
        return Field::Anzahl;
    return Field::None;
}

Balance3Run::Field Balance3Run::chooseMode(Balance3Mode mode)
{
    m_mode = mode;
    const Field focus = SetOptionFields();
    // The fields were just reset to "0", so in Anzahl and Gesamtzeit mode this clears startflag,
    // and a running animation stops at its next tick. Endlos only zeroes timer 2.
    init_send3();
    return focus;
}

void Balance3Run::init_send3()
{
    switch (m_mode) {
    case Balance3Mode::Endlos:
        m_timer2.setInterval(0);
        break;
    case Balance3Mode::Anzahl:
        if (fieldNumber(m_gsAnzahl) > 0)
            m_timer2.setInterval(0);
        else
            m_startflag = 0;
        break;
    case Balance3Mode::Gesamtzeit:
        if (fieldNumber(m_gsZeile) > 0)
            m_timer2.setInterval(kSecondInterval);
        else
            m_startflag = 0;
        break;
    }
    Q_EMIT changed();
}

void Balance3Run::setFieldTyped(Field field, const QString& text)
{
    // Typing only stores the text. Normalising and the timer decision wait for leaveField.
    if (field == Field::Zeile)
        m_gsZeile = text;
    else if (field == Field::Anzahl)
        m_gsAnzahl = text;
}

void Balance3Run::leaveField(Field field)
{
    if (field == Field::Zeile)
        m_gsZeile = FieldDisplayRun::normalizedBoxText(m_gsZeile);
    else if (field == Field::Anzahl)
        m_gsAnzahl = FieldDisplayRun::normalizedBoxText(m_gsAnzahl);
    // Leaving a field decides again: in Gesamtzeit mode "5" sets timer 2 to kSecondInterval, while
    // "0" clears startflag.
    init_send3();
}

bool Balance3Run::modeAllowsRun() const
{
    switch (m_mode) {
    case Balance3Mode::Endlos:
        return true;
    case Balance3Mode::Gesamtzeit:
        return fieldNumber(m_gsZeile) > 0;
    case Balance3Mode::Anzahl:
        return fieldNumber(m_gsAnzahl) > 0;
    }
    return false;
}

void Balance3Run::start(const IAddressLists* window, bool hasSelection)
{
    // A failed address check, no selection or a zero Zeile or Anzahl ends the call before anything
    // changes.
    if (!CheckAddresses(window))
        return;
    if (!hasSelection || !modeAllowsRun())
        return;
    Q_EMIT loadFieldRequested();
    // Records that the field was loaded, so the idle tick clears it exactly once.
    m_fieldFilled = true;
    m_timer1.setInterval(kWaitInterval);
    m_startflag = 1;
    init_send3();
    RunService::instance().begin(this);
}

void Balance3Run::stop()
{
    setStartflag(0);
    RunService::instance().end(this);
}

QString Balance3Run::countDown(const QString& text, bool* ended) const
{
    const QString normalised = FieldDisplayRun::normalizedBoxText(text);
    const double value = fieldNumber(normalised);
    // "3" gives "2", and a text of "0" or less sets ended and comes back normalised. Group
    // separators are left out, so 1500 gives "1499".
    if (value > 0) {
        *ended = false;
        QLocale locale = userLocale();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value - 1, 'g', QLocale::FloatingPointShortest);
    }
    *ended = true;
    return normalised;
}

void Balance3Run::onRunTick()
{
    if (m_startflag == 1) {
        m_animation = true;
        // The wait has just ended and a pass begins. The else branch runs when a pass ends, and
        // only there does Anzahl count down. From "2" the field reads "1" after the first pass and
        // "0" after the second, and the run ends at the end of the next pass that finds "0".
        if (m_timer1.interval() == kWaitInterval) {
            m_timer1.setInterval(kPassInterval);
        } else {
            m_timer1.setInterval(kWaitInterval);
            if (m_mode == Balance3Mode::Anzahl) {
                bool ended = false;
                m_gsAnzahl = countDown(m_gsAnzahl, &ended);
                if (ended)
                    m_startflag = 0;
            }
        }
        Q_EMIT changed();
        return;
    }
    // An idle tick: a field already emptied is not painted again.
    if (m_fieldFilled) {
        m_fieldFilled = false;
        Q_EMIT clearFieldRequested();
    }
    m_animation = false;
    Q_EMIT changed();
    // Only startflag 0 ends the registration.
    if (m_startflag == 0)
        RunService::instance().end(this);
}

void Balance3Run::onCountdownTick()
{
    // Only a running Gesamtzeit run counts down. Other ticks change nothing.
    if (m_startflag != 1 || m_mode != Balance3Mode::Gesamtzeit)
        return;
    bool ended = false;
    m_gsZeile = countDown(m_gsZeile, &ended);
    if (ended) {
        m_startflag = 0;
        // Timer 2 stops once the time is used up. Timer 1's next tick then sees startflag 0 and
        // clears the field.
        m_timer2.setInterval(0);
    }
    Q_EMIT changed();
}

} // namespace zerin
