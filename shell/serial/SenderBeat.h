#pragma once

#include "BeatSchedule.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <exception>
#include <optional>

namespace zerin {

class RandomSource;
class SerialPortDevice;

// The sender's beat and its pass over the text. It lives on a thread of its
// own together with the port, so that nothing the windows do on the user
// interface thread (a dialog that opens, a video backend that loads) can hold
// the line: every 7 ms one character of the enciphered text leaves, each pass
// under a new key and closed by one space. Everything here runs on the beat's
// thread, except the outbox, which the user interface thread empties.
class SenderBeat final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 7;

    // Takes the port (its thread becomes the beat's and it is deleted with
    // the beat). The random source is not owned.
    SenderBeat(SerialPortDevice* port, RandomSource& random);
    ~SenderBeat() override;

    SerialPortDevice& port() { return *m_port; }

    void setDescription(const QString& text) { strBeschreibung = text; }

    // The beat: the first character one period after start.
    void start();
    void stop();
    bool isRunning() const { return m_wake.isActive(); }

    // The beat's handler: one character, however late it comes.
    void Timer1Com_Timer();

    // The state of the current pass.
    QString sendeSchluessel() const { return strSendeSchluessel; }
    QString sendeText() const { return strSendeText; }
    qint32 sendePos() const { return lngSendePos; }

    // What the user interface has not heard yet: the newest echo (the
    // character just sent and the nine after it, or " " after a pass) and the
    // first error of a tick. Emptied by the taking; safe from any thread.
    struct Outbox
    {
        std::optional<QString> echo;
        // A character of the text went out (not only a closing space).
        bool characterSent = false;
        std::exception_ptr error;
    };
    Outbox takeOutbox();
    // Forgets an echo not yet taken (the sender stopped and emptied the panel).
    void dropEcho();

Q_SIGNALS:
    // The outbox went from empty to holding something.
    void outboxFilled();

private:
    void onWake();
    void armWake();
    void sendNextCharacter();
    void post(const QString* echo, bool character, std::exception_ptr error);

    SerialPortDevice* m_port;
    RandomSource& m_random;
    QTimer m_wake;
    BeatSchedule m_schedule{std::chrono::milliseconds(kTickMs)};

    QString strBeschreibung;
    QString strSendeText;
    QString strSendeSchluessel;
    qint32 lngSendePos = 0;
    qint32 lngSendeLen = 0;

    QMutex m_outboxLock;
    Outbox m_outbox;
};

} // namespace zerin
