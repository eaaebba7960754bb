#pragma once

#include <QObject>
#include <QString>

namespace zerin {

// The serial transmitter of the main window: while at least one level window
// runs, it streams the enciphered description text through the serial port,
// one character per 7 ms tick, each pass under a new key and followed by one
// space.
class SerialSender final : public QObject
{
    Q_OBJECT

public:
    explicit SerialSender(QObject* parent = nullptr);
    ~SerialSender() override;

    // The plain text every pass enciphers (built once at start-up).
    void setDescription(const QString& strBeschreibung);

    // Opens the port when it is closed and starts the tick.
    void SendStart();
    // Stops the tick when no level window has its Startflag set any more.
    void SendStop();
    // Opens the stored port, or closes it.
    void SetComPortOpen(bool open);
    // Gives the port the stored settings and handshaking.
    void ApplyComSettings();
    bool PortOpen() const;
    bool isRunning() const;

    // At program end: waits for the output buffer to drain (asking the user
    // every 10 seconds) and closes the port. False when the user chose to keep
    // the program open.
    bool drainAndClose();

Q_SIGNALS:
    // The text for status-bar panel 1 (the echo, or empty).
    void echo(const QString& text);
};

} // namespace zerin
