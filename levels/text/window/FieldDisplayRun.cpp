/*
 * Runs the field display. While Startflag is 1, a send text chosen by mode from the host's terms
 * is shown, Timer1 alternates between two intervals and Timer2 counts the seconds box down. In the
 * Anzahl modes the count box is decremented each shown cycle (when m_countsCycles is set); in the
 * Gesamtzeit modes the seconds box counts down; the endless modes never clear Startflag
 * themselves. Setters, ticks and box edits wrap their work in BatchGuard, so nested calls emit
 * changed() once. init_send is where the send text is recomputed, and RunService is told when a
 * run begins and ends.
 */
#include "FieldDisplayRun.h"

#include "Prompt.h"
#include "RunService.h"
#include "TextUtil.h"
#include "UserLocale.h"
#include "WindowHelpers.h"
#include "WindowInterfaces.h"

#include <cmath>

namespace zerin {

namespace {

// The error a box gives when its text is read as a number but holds none.
const QString kTypeMismatch = QStringLiteral("Typen unverträglich");

// boxValue throws this when a box holds no number; init_send catches it and shows kTypeMismatch.
struct TypeMismatch
{
};

QString joinedTerms(const QStringList& terms)
{
    // Every term, the last one too, is followed by CR LF. An empty list gives an empty text, which
    // the display tick treats as nothing to show.
    QString text;
    for (const QString& term : terms)
        text += term + QStringLiteral("\r\n");
    return text;
}

} // namespace

// Counts the operations in progress so that a change made deep inside one (a
// count written back runs init_send) is reported once, when the outermost ends.
class BatchGuard
{
public:
    BatchGuard(int& depth, const std::function<void()>& done) : m_depth(depth), m_done(done)
    {
        ++m_depth;
    }
    ~BatchGuard()
    {
        // Example: chooseOption calls SetOptionFields, which reaches setGsAnzahl and then
        // init_send. That nests four guards, and changed() is emitted once, when chooseOption's
        // guard brings the depth back to 0.
        if (--m_depth == 0)
            m_done();
    }
    BatchGuard(const BatchGuard&) = delete;
    BatchGuard& operator=(const BatchGuard&) = delete;

private:
    int& m_depth;
    std::function<void()> m_done;
};

FieldDisplayRun::FieldDisplayRun(QObject* parent) : QObject(parent)
{
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    connect(&m_timer1, &VbTimer::tick, this, &FieldDisplayRun::onDisplayTick);
    connect(&m_timer2, &VbTimer::tick, this, &FieldDisplayRun::onSecondsTick);
}

void FieldDisplayRun::notify()
{
    Q_EMIT changed();
}

void FieldDisplayRun::setStartflag(qint32 value)
{
    BatchGuard batch(m_batch, [this] { notify(); });
    m_startflag = value;
}

bool FieldDisplayRun::isAnzahlMode() const
{
    return m_mode == RunMode::AnzahlZeile || m_mode == RunMode::AnzahlText;
}

bool FieldDisplayRun::isGesamtzeitMode() const
{
    return m_mode == RunMode::GesamtzeitZeile || m_mode == RunMode::GesamtzeitText;
}

QString FieldDisplayRun::normalizedBoxText(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    QLocale locale = userLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double value = vbVal(text);
    // Example: "-0" reads as -0.0, which equals 0.0 and is written "0" rather than "-0". Other
    // values get their shortest form in the user's locale, without group separators.
    return locale.toString(value == 0.0 ? 0.0 : value, 'g', QLocale::FloatingPointShortest);
}

double FieldDisplayRun::boxValue(const QString& text) const
{
    const std::optional<double> value = parseNumeric(QVariant(text));
    // A text that holds no number throws instead of counting as 0.
    if (!value)
        throw TypeMismatch{};
    return *value;
}

void FieldDisplayRun::init_send()
{
    BatchGuard batch(m_batch, [this] { notify(); });
    try {
        const Terms terms = m_terms ? m_terms() : Terms{};
        const QString selected = terms.selected.value_or(QString());
        QString text;
        // The text stays empty when a box stops the run, or in AnzahlZeile when no term is
        // selected; the next display tick then finds nothing to show.
        switch (m_mode) {
        case RunMode::EndlosZeile:
            // Only the Gesamtzeit modes give Timer2 kSecondInterval; every other mode sets 0.
            m_timer2.setInterval(0);
            text = selected;
            break;
        case RunMode::EndlosText:
            m_timer2.setInterval(0);
            text = joinedTerms(terms.all);
            break;
        case RunMode::GesamtzeitZeile:
        case RunMode::GesamtzeitText:
            if (boxValue(m_gsZeile) > 0) {
                m_timer2.setInterval(kSecondInterval);
                text = m_mode == RunMode::GesamtzeitZeile ? selected : joinedTerms(terms.all);
            } else {
                // Example: with a seconds box of "0", Startflag is cleared here, so the next
                // display tick finds the run idle and ends it through RunService.
                m_startflag = 0;
            }
            break;
        case RunMode::AnzahlZeile:
            if (boxValue(m_gsAnzahl) > 0) {
                // With a count left but no selected term, Startflag stays 1 and the run keeps
                // idling.
                if (terms.selected) {
                    m_timer2.setInterval(0);
                    text = selected;
                }
            } else {
                m_startflag = 0;
            }
            break;
        case RunMode::AnzahlText:
            if (boxValue(m_gsAnzahl) > 0) {
                m_timer2.setInterval(0);
                text = joinedTerms(terms.all);
            } else {
                m_startflag = 0;
            }
            break;
        }
        // Assigned even when empty, so a refused run drops the previous text. A thrown
        // TypeMismatch skips this line, and the old text stays.
        m_sendText = text;
    } catch (const TypeMismatch&) {
        MsgBox(kTypeMismatch);
    }
}

void FieldDisplayRun::SetOptionFields()
{
    BatchGuard batch(m_batch, [this] { notify(); });
    // Both boxes go back to "0". The endless modes disable both boxes; every other mode enables
    // only its own box.
    if (m_mode == RunMode::EndlosZeile || m_mode == RunMode::EndlosText) {
        m_gsZeile = QStringLiteral("0");
        m_zeileEnabled = false;
        // writeGsAnzahl skips an unchanged "0", so init_send runs here only when the count box
        // held something else.
        writeGsAnzahl(QStringLiteral("0"));
        m_anzahlEnabled = false;
        return;
    }
    m_gsZeile = QStringLiteral("0");
    m_zeileEnabled = isGesamtzeitMode();
    writeGsAnzahl(QStringLiteral("0"));
    m_anzahlEnabled = isAnzahlMode();
}

bool FieldDisplayRun::chooseOption(RunMode mode)
{
    BatchGuard batch(m_batch, [this] { notify(); });
    m_mode = mode;
    SetOptionFields();
    init_send();
    // True when the chosen mode uses one of the two boxes.
    return isGesamtzeitMode() || isAnzahlMode();
}

void FieldDisplayRun::writeGsAnzahl(const QString& text)
{
    // Writing the box runs its change handling only when the text changes.
    if (text == m_gsAnzahl)
        return;
    setGsAnzahl(text);
}

void FieldDisplayRun::setGsAnzahl(const QString& text)
{
    BatchGuard batch(m_batch, [this] { notify(); });
    m_gsAnzahl = normalizedBoxText(text);
    init_send();
}

void FieldDisplayRun::setGsZeileTyped(const QString& text)
{
    // The typed text is kept as it is; leaveGsZeile normalizes it and acts on it.
    m_gsZeile = text;
}

void FieldDisplayRun::leaveGsZeile()
{
    BatchGuard batch(m_batch, [this] { notify(); });
    m_gsZeile = normalizedBoxText(m_gsZeile);
    init_send();
}

void FieldDisplayRun::start(const IAddressLists* window)
{
    // A failed address check leaves the run state untouched.
    if (!CheckAddresses(window))
        return;
    {
        BatchGuard batch(m_batch, [this] { notify(); });
        // Starting at kSwitchInterval makes the first running tick only change the interval; the
        // text appears on the tick after it.
        m_timer1.setInterval(kSwitchInterval);
        m_startflag = 1;
        init_send();
    }
    // Also when init_send refused the run: its next idle tick ends it.
    RunService::instance().begin(this);
}

void FieldDisplayRun::stop()
{
    setStartflag(0);
    RunService::instance().end(this);
}

void FieldDisplayRun::onDisplayTick()
{
    bool running = false;
    {
        BatchGuard batch(m_batch, [this] { notify(); });
        running = !m_sendText.isEmpty() && m_startflag == 1;
        if (!running) {
            m_fieldText.clear();
            m_fieldBack = kVbWhite;
            m_fieldFore = kVbWindowText;
            m_animation = false;
        } else {
            m_animation = true;
            const Colors colors = m_colors ? m_colors() : Colors{};
            if (m_fieldBack != colors.backColor)
                m_fieldBack = colors.backColor;
            if (m_fieldFore != colors.foreColor)
                m_fieldFore = colors.foreColor;
            // The interval alternates on each running tick. Only the tick that restores
            // kSwitchInterval shows the text and counts down.
            if (m_timer1.interval() == kSwitchInterval) {
                m_timer1.setInterval(kTextInterval);
            } else {
                m_timer1.setInterval(kSwitchInterval);
                if (m_fieldText != m_sendText)
                    m_fieldText = m_sendText;
                if (m_countsCycles && isAnzahlMode()) {
                    m_gsAnzahl = normalizedBoxText(m_gsAnzahl);
                    const double value = boxValue(m_gsAnzahl);
                    if (value > 0)
                        writeGsAnzahl(normalizedBoxText(QString::number(value - 1, 'g', 17)));
                    else
                        m_startflag = 0;
                }
            }
        }
    }
    if (!running) {
        // What plays along with the run ends before the run does. A run without
        // a text to show goes on while its Startflag is set.
        Q_EMIT idleTick();
        if (m_startflag == 0)
            RunService::instance().end(this);
    } else {
        Q_EMIT runningTick();
    }
}

void FieldDisplayRun::onSecondsTick()
{
    // The seconds count only in a running Gesamtzeit mode.
    if (m_startflag != 1 || !isGesamtzeitMode())
        return;
    BatchGuard batch(m_batch, [this] { notify(); });
    m_gsZeile = normalizedBoxText(m_gsZeile);
    const double value = boxValue(m_gsZeile);
    if (value > 0) {
        // Example: "3" ticks down to "2", "1" and "0". The tick that finds 0 clears Startflag and
        // sets Timer2's interval to 0.
        m_gsZeile = normalizedBoxText(QString::number(value - 1, 'g', 17));
    } else {
        m_startflag = 0;
        m_timer2.setInterval(0);
    }
}

} // namespace zerin
