#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <type_traits>

namespace zerin {

class RandomSource;
class RunService;
class SenderBeat;
class SerialPortDevice;

// The serial transmitter of the main window: while at least one level run
// runs, it streams the enciphered description text through the serial port,
// one character per 7 ms tick, each pass under a new key and followed by one
// space. It knows no window: it follows the run service.
//
// The tick and the port live on a thread of their own (the beat), so that the
// line keeps its beat while the user interface thread is busy. This object is
// the user interface side: it starts and stops the beat, opens the port and
// gives it its settings, shows the port's events and the echo of what was
// sent. Its calls wait for the beat only as long as the beat needs to do what
// they ask, never for a tick.
class SerialSender final : public QObject
{
    Q_OBJECT

public:
    // The port and the random source may be handed in (tests); by default the
    // sender drives a QSerialPort and the process-wide random source. A port
    // handed in (without a parent) moves to the beat's thread and is deleted
    // with the sender; the random source is then drawn from on that thread.
    explicit SerialSender(QObject* parent = nullptr, SerialPortDevice* port = nullptr,
                          RandomSource* random = nullptr);
    ~SerialSender() override;

    // The sender of the main window (the first one created and still alive),
    // for the settings dialog; nullptr when there is none.
    static SerialSender* current();

    // The plain text every pass enciphers (built once at start-up).
    void setDescription(const QString& strBeschreibung);

    // From now on every run that begins starts the sender and an end that
    // leaves no run running stops it.
    void followRuns(RunService& runs);

    // Opens the port when it is closed and starts the tick.
    void SendStart();
    // Stops the tick and empties the echo; the port stays open.
    void SendStop();
    // Opens the stored port, or closes it.
    void SetComPortOpen(bool open);
    // Gives the port the stored settings and handshaking.
    void ApplyComSettings();
    bool PortOpen() const;
    bool isRunning() const;

    // The port number the port opens next (the settings dialog sets it when
    // the user picks another port). False for a number outside 1 to 16.
    bool setCommPort(int port);
    int commPort() const;

    // At program end: waits for the output buffer to drain (asking the user
    // every 10 seconds) and closes the port. False when the user chose to keep
    // the program open. Does nothing while gfrmMain is empty.
    bool drainAndClose();

    // One tick's work on the beat's thread, and its echo and error shown at
    // once: the next character of the pass (or the closing space). The beat
    // does this by itself while it runs; tests drive it directly.
    void sendNextCharacter();

    // The state of the current pass.
    QString sendeSchluessel() const;
    QString sendeText() const;
    qint32 sendePos() const;

    static constexpr int kTickMs = 7;

Q_SIGNALS:
    // The text for status-bar panel 1 (the echo, or empty).
    void echo(const QString& text);

private:
    // Runs `work` on the beat's thread and waits for it.
    template <typename F> auto onBeat(F&& work) const
    {
        using R = std::invoke_result_t<F>;
        if constexpr (std::is_void_v<R>) {
            runOnBeat([&] { work(); });
        } else {
            R result{};
            runOnBeat([&] { result = work(); });
            return result;
        }
    }
    void runOnBeat(const std::function<void()>& work) const;
    // Opens the port with this number; the error description, or empty.
    QString openPort(int port);

    void OnComm(int commEvent);
    // Shows what the beat has sent since the last time, and a tick's error.
    void takeFromBeat();
    void setEcho(const QString& text);
    void clearEchoIfShown();

    QThread m_beatThread;
    SenderBeat* Timer1Com = nullptr;
    SerialPortDevice* MSComm1 = nullptr;
    bool m_running = false;

    bool m_settingsApplied = false;
    bool m_inErrorBox = false;

    // The comm event handler's memory.
    QString m_lastEventText;
    QString m_pendingErrorText;
    bool m_inCommBox = false;
};

} // namespace zerin
