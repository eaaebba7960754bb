#include "SenderBeat.h"

#include "Cp1252.h"
#include "RandomSource.h"
#include "SerialPortDevice.h"
#include "TextCipher.h"

#include <QMutexLocker>

namespace zerin {

SenderBeat::SenderBeat(SerialPortDevice* port, RandomSource& random)
    : m_port(port), m_random(random), m_wake(this)
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &SenderBeat::onWake);
}

SenderBeat::~SenderBeat()
{
    delete m_port;
}

void SenderBeat::start()
{
    if (isRunning())
        return;
    m_schedule.start(BeatSchedule::Clock::now());
    armWake();
}

void SenderBeat::stop()
{
    m_wake.stop();
}

void SenderBeat::armWake()
{
    // The timer counts whole milliseconds: rounded up, the wake never comes
    // before the deadline; the deadlines themselves do not drift.
    const auto left = m_schedule.next() - BeatSchedule::Clock::now();
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left);
    m_wake.start(std::max(ms, std::chrono::milliseconds(0)));
}

void SenderBeat::onWake()
{
    const auto now = BeatSchedule::Clock::now();
    if (m_schedule.due(now)) {
        Timer1Com_Timer();
        m_schedule.ticked(BeatSchedule::Clock::now());
    }
    armWake();
}

void SenderBeat::Timer1Com_Timer()
{
    // One character per tick, however late the tick comes: ticks that were
    // missed are not made up for, so the characters never leave in bursts.
    try {
        sendNextCharacter();
    } catch (...) {
        post(nullptr, false, std::current_exception());
    }
}

void SenderBeat::sendNextCharacter()
{
    if (lngSendePos == 0)
        lngSendePos = 1;
    if (lngSendePos == 1) {
        // A new pass: a new six-digit key and a new start value.
        const double r = m_random.nextUnit();
        strSendeSchluessel = QString::number(qint64(r * 900000.0 + 100000.0));
        strSendeText =
            EncryptText(QStringLiteral("E"), strSendeSchluessel, strBeschreibung, m_random);
    }
    lngSendeLen = qint32(strSendeText.size());

    QString echo;
    const bool character = lngSendePos <= lngSendeLen;
    if (!character) {
        // The step after the last character closes the pass with a space.
        if (m_port->isOpen())
            m_port->output(QByteArray(1, ' '));
        echo = QStringLiteral(" ");
    } else {
        if (m_port->isOpen())
            m_port->output(QByteArray(1, char(cp1252Code(strSendeText.at(lngSendePos - 1)))));
        echo = strSendeText.mid(lngSendePos - 1, 10);
    }

    ++lngSendePos;
    if (lngSendePos > lngSendeLen + 1)
        lngSendePos = 1;
    post(&echo, character, nullptr);
}

void SenderBeat::post(const QString* echo, bool character, std::exception_ptr error)
{
    bool wasEmpty = false;
    {
        QMutexLocker lock(&m_outboxLock);
        wasEmpty = !m_outbox.echo && !m_outbox.error && !m_outbox.characterSent;
        if (echo)
            m_outbox.echo = *echo;
        m_outbox.characterSent = m_outbox.characterSent || character;
        if (error && !m_outbox.error)
            m_outbox.error = error;
    }
    // One notice until the user interface has taken what is there: however
    // long it is busy, it finds one newest echo and not a queue of them.
    if (wasEmpty)
        Q_EMIT outboxFilled();
}

SenderBeat::Outbox SenderBeat::takeOutbox()
{
    QMutexLocker lock(&m_outboxLock);
    return std::exchange(m_outbox, Outbox{});
}

void SenderBeat::dropEcho()
{
    QMutexLocker lock(&m_outboxLock);
    m_outbox.echo.reset();
    m_outbox.characterSent = false;
}

} // namespace zerin
