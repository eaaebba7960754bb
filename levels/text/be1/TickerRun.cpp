#include "TickerRun.h"

#include "FieldDisplayRun.h"
#include "Globals.h"
#include "Prompt.h"
#include "RunService.h"
#include "TextUtil.h"

#include <stdexcept>

namespace zerin {

namespace {

QString termsWithBlanks(const QStringList& terms)
{
    QString text;
    for (const QString& term : terms)
        text += term + u' ';
    return text;
}

// A box's text as its change handling writes it back: its leading number, or
// "0" for an empty text.
QString normalized(const QString& text)
{
    return FieldDisplayRun::normalizedBoxText(text);
}

} // namespace

// Counts the operations in progress so that a change made deep inside one (a
// count written back runs init_send) is reported once, when the outermost ends.
class TickerBatch
{
public:
    explicit TickerBatch(TickerRun* run, int& depth) : m_run(run), m_depth(depth) { ++m_depth; }
    ~TickerBatch()
    {
        if (--m_depth == 0)
            Q_EMIT m_run->changed();
    }
    TickerBatch(const TickerBatch&) = delete;
    TickerBatch& operator=(const TickerBatch&) = delete;

private:
    TickerRun* m_run;
    int& m_depth;
};

TickerRun::TickerRun(QObject* parent) : QObject(parent)
{
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    connect(&m_timer1, &VbTimer::tick, this, &TickerRun::onTickerTick);
    connect(&m_timer2, &VbTimer::tick, this, &TickerRun::onSecondsTick);
}

void TickerRun::setStartflag(qint32 value)
{
    TickerBatch batch(this, m_batch);
    m_startflag = value;
}

void TickerRun::setSchleifen(qint32 value)
{
    m_schleifen = value;
}

void TickerRun::setSendModes(qint32 sendMode, qint32 lastSendMode)
{
    m_sendMode = sendMode;
    m_lastSendMode = lastSendMode;
}

void TickerRun::clearKontrolle()
{
    TickerBatch batch(this, m_batch);
    setKontrolle({});
}

void TickerRun::setKontrolle(QStringList characters)
{
    m_kontrolleCharacters = std::move(characters);
    m_kontrolle = m_kontrolleCharacters.join(QString());
}

void TickerRun::setBoxesEnabled(bool enabled)
{
    TickerBatch batch(this, m_batch);
    m_zeileEnabled = enabled;
    m_anzahlEnabled = enabled;
}

double TickerRun::boxValue(const QString& text) const
{
    const std::optional<double> value = parseNumeric(QVariant(text));
    if (!value)
        throw std::runtime_error("Typen unverträglich");
    return *value;
}

void TickerRun::endRunForHandshake()
{
    m_startflag = 0;
    gintBE1RunDone = 1;
}

void TickerRun::init_send()
{
    TickerBatch batch(this, m_batch);
    m_lastSendMode = m_sendMode;
    if (m_option >= 1 && m_option <= 4)
        m_sendMode = m_option;

    const Terms terms = m_terms ? m_terms() : Terms{};
    const QString selected = terms.selected.value_or(QString());
    QString text;
    switch (m_option) {
    case 1:
        m_timer2.setInterval(0);
        text = selected;
        break;
    case 2:
        m_timer2.setInterval(0);
        text = termsWithBlanks(terms.all);
        break;
    case 3:
    case 4:
        if (boxValue(m_gsZeile) > 0) {
            m_timer2.setInterval(kSecondInterval);
            text = m_option == 3 ? selected : termsWithBlanks(terms.all);
        } else {
            endRunForHandshake();
        }
        break;
    case 5:
        if (boxValue(m_gsAnzahl) > 0) {
            if (!terms.all.isEmpty()) {
                m_timer2.setInterval(0);
                text = selected;
            }
        } else {
            endRunForHandshake();
        }
        break;
    case 6:
        if (boxValue(m_gsAnzahl) > 0) {
            m_timer2.setInterval(0);
            text = termsWithBlanks(terms.all);
        } else {
            endRunForHandshake();
        }
        break;
    default:
        break;
    }
    if (text != m_sendText || m_sendMode != m_lastSendMode) {
        m_sendText = text;
        m_sendCharacters = graphemes(text);
        m_sendPos = 1;
        m_sendLen = qint32(m_sendCharacters.size());
        setKontrolle({});
    }
}

bool TickerRun::SetOptionFields()
{
    TickerBatch batch(this, m_batch);
    if (m_option == 1 || m_option == 2) {
        writeGsZeile(QStringLiteral("0"));
        m_zeileEnabled = false;
        writeGsAnzahl(QStringLiteral("0"));
        m_anzahlEnabled = false;
        return false;
    }
    writeGsZeile(QStringLiteral("0"));
    m_zeileEnabled = isGesamtzeitOption();
    writeGsAnzahl(QStringLiteral("0"));
    m_anzahlEnabled = isAnzahlOption();
    return blnSetFocus;
}

bool TickerRun::chooseOption(int option)
{
    TickerBatch batch(this, m_batch);
    m_option = option;
    const bool focus = SetOptionFields();
    init_send();
    return focus;
}

void TickerRun::writeGsAnzahl(const QString& text)
{
    // Writing a box runs its change handling only when the text changes.
    if (text != m_gsAnzahl)
        setGsAnzahl(text);
}

void TickerRun::writeGsZeile(const QString& text)
{
    if (text != m_gsZeile)
        setGsZeile(text);
}

void TickerRun::setGsAnzahl(const QString& text)
{
    TickerBatch batch(this, m_batch);
    m_gsAnzahl = normalized(text);
    if (boxValue(m_gsAnzahl) > 0)
        writeGsZeile(QStringLiteral("0"));
    init_send();
}

void TickerRun::setGsZeile(const QString& text)
{
    TickerBatch batch(this, m_batch);
    m_gsZeile = normalized(text);
    if (boxValue(m_gsZeile) > 0)
        writeGsAnzahl(QStringLiteral("0"));
}

void TickerRun::leaveGsZeile()
{
    TickerBatch batch(this, m_batch);
    m_gsZeile = normalized(m_gsZeile);
    init_send();
}

void TickerRun::setSpeed(int milliseconds)
{
    TickerBatch batch(this, m_batch);
    m_speed = std::clamp(milliseconds, kMinSpeed, kMaxSpeed);
    m_timer1.setInterval(m_speed);
}

void TickerRun::start()
{
    {
        TickerBatch batch(this, m_batch);
        setKontrolle({});
        m_startflag = 1;
        m_schleifen = 0;
        try {
            init_send();
        } catch (const std::exception&) {
            // The start goes on whatever a step before found.
        }
    }
    // Also when init_send refused the run: its next idle tick ends it.
    RunService::instance().begin(this);
}

void TickerRun::stop()
{
    setStartflag(0);
    RunService::instance().end(this);
}

void TickerRun::reset()
{
    TickerBatch batch(this, m_batch);
    m_counter = QStringLiteral("0");
    m_zeichen = QStringLiteral("0");
}

QString TickerRun::raised(const QString& counter)
{
    return QString::number(qint64(vbVal(counter)) + 1);
}

void TickerRun::onTickerTick()
{
    try {
        const bool running = !m_sendText.isEmpty() && m_startflag == 1;
        if (!running) {
            {
                TickerBatch batch(this, m_batch);
                setKontrolle({});
                m_sendPos = 1;
                m_animation = false;
            }
            // A run without a text to show goes on while its Startflag is set.
            if (m_startflag == 0)
                RunService::instance().end(this);
            TickerBatch batch(this, m_batch);
            m_counter = QStringLiteral("0");
            m_zeichen = QStringLiteral("0");
            return;
        }
        TickerBatch batch(this, m_batch);
        m_animation = true;
        ++m_schleifen;
        // One whole character per tick (a character of two code units, a
        // letter with its accents, a joined emoji); the label keeps the newest
        // ones, at most as many as the run text has (80 for a longer text).
        const int keep = std::min<int>(kLabelLength, m_sendLen);
        const auto show = [this, keep](const QString& character) {
            QStringList label = m_kontrolleCharacters;
            label << character;
            setKontrolle(label.mid(std::max<qsizetype>(0, label.size() - keep)));
            m_zeichen = raised(m_zeichen);
        };
        if (m_sendPos > m_sendLen) {
            show(QStringLiteral(" "));
        } else {
            const QString& c = m_sendCharacters.at(m_sendPos - 1);
            if (c.startsWith(u'\n') || c.startsWith(u'\r')) {
                // The line break is skipped together with the character after
                // it; CR LF is one character, its LF that one.
                if (c.size() == 1)
                    ++m_sendPos;
                setKontrolle({});
            } else {
                show(c);
            }
        }
        ++m_sendPos;
        if (m_sendPos <= m_sendLen + 1)
            return;
        // The pass is complete.
        if (isAnzahlOption()) {
            m_gsAnzahl = normalized(m_gsAnzahl);
            const double left = boxValue(m_gsAnzahl);
            if (left > 0)
                writeGsAnzahl(normalized(QString::number(left - 1, 'g', 17)));
            else
                endRunForHandshake();
        }
        m_sendPos = 1;
        setKontrolle({});
        m_counter = raised(m_counter);
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TickerRun::onSecondsTick()
{
    if (m_startflag != 1 || !isGesamtzeitOption())
        return;
    try {
        TickerBatch batch(this, m_batch);
        m_gsZeile = normalized(m_gsZeile);
        const double left = boxValue(m_gsZeile);
        if (left > 0) {
            writeGsZeile(normalized(QString::number(left - 1, 'g', 17)));
        } else {
            // The end of a timed run frees BE 1 for the BE 1 timer but does not
            // arm the timer: a timer switched off must not start due entries.
            endRunForHandshake();
            m_timer2.setInterval(0);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace zerin
