#pragma once

#include "VbTimer.h"

#include <QObject>
#include <QString>

namespace zerin {

class RandomSource;
class RunService;
class SerialPortDevice;

// The serial transmitter of the main window: while at least one level run
// runs, it streams the enciphered description text through the serial port,
// one character per 7 ms tick, each pass under a new key and followed by one
// space. It knows no window: it follows the run service.
class SerialSender final : public QObject
{
    Q_OBJECT

public:
    // The port and the random source may be handed in (tests); by default the
    // sender drives a QSerialPort and the process-wide random source. A port
    // handed in becomes the sender's child.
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

    // One tick's work: the next character of the pass (or the closing space).
    // The timer calls it; tests drive it directly.
    void sendNextCharacter();
    // The timer's handler: one character per tick, also for a tick that
    // comes late.
    void Timer1Com_Timer();

    // The state of the current pass.
    QString sendeSchluessel() const { return strSendeSchluessel; }
    QString sendeText() const { return strSendeText; }
    qint32 sendePos() const { return lngSendePos; }

    static constexpr int kTickMs = 7;

Q_SIGNALS:
    // The text for status-bar panel 1 (the echo, or empty).
    void echo(const QString& text);

private:
    void OnComm(int commEvent);
    void setEcho(const QString& text);
    void clearEchoIfShown();

    QString strBeschreibung;
    QString strSendeText;
    QString strSendeSchluessel;
    qint32 lngSendePos = 0;
    qint32 lngSendeLen = 0;
    VbTimer Timer1Com;
    SerialPortDevice* MSComm1 = nullptr;
    RandomSource* m_random = nullptr;

    bool m_settingsApplied = false;

    // The comm event handler's memory.
    QString m_lastEventText;
    QString m_pendingErrorText;
    bool m_inCommBox = false;
};

} // namespace zerin
