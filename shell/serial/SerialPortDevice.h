#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace zerin {

// The serial port as the transmitter drives it, in the roles of the serial
// control it stands in for: a port number, a settings text, a handshaking
// mode, open/close, output, the count of bytes still waiting, and comm events
// with the control's numbers. Every failing call leaves its description in
// errorString().
class SerialPortDevice : public QObject
{
    Q_OBJECT

public:
    // Comm event numbers (the control's documented numbers).
    static constexpr int kEvCts = 3;
    static constexpr int kEvDsr = 4;
    static constexpr int kEvCd = 5;
    static constexpr int kEvRing = 6;
    static constexpr int kEvEof = 7;
    static constexpr int kEvBreak = 1001;
    static constexpr int kEvCtsTimeout = 1002;
    static constexpr int kEvDsrTimeout = 1003;
    static constexpr int kEvFrame = 1004;
    static constexpr int kEvOverrun = 1006;
    static constexpr int kEvCdTimeout = 1007;
    static constexpr int kEvRxOver = 1008;
    static constexpr int kEvRxParity = 1009;
    static constexpr int kEvTxFull = 1010;
    // The device failed while open (unplugged, the far end hung up); the port
    // is closed by then, since no write to it can succeed any more, and
    // errorString() tells why. The control has no number of its own for this;
    // it counts as an unknown event.
    static constexpr int kEvDeviceFailure = -1;

    // The output buffer of the control: bytes beyond it are refused with
    // kEvTxFull.
    static constexpr int kOutBufferSize = 512;

    using QObject::QObject;
    ~SerialPortDevice() override = default;

    // The port number, 1 to 16 (COM1 to COM16); refused while the port is open.
    virtual bool setCommPort(int port) = 0;
    virtual int commPort() const = 0;

    // "baud,parity,data,stop"; taken at once when the port is open, else at
    // the next open. An invalid text changes nothing.
    virtual bool setSettings(const QString& settings) = 0;
    virtual QString settings() const = 0;
    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both.
    virtual bool setHandshaking(int mode) = 0;
    virtual int handshaking() const = 0;

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes the bytes when the buffer has room for them; otherwise drops them
    // and raises kEvTxFull (once, until the buffer has drained).
    virtual void output(const QByteArray& bytes) = 0;
    // Bytes written but not yet sent on the line.
    virtual int outBufferCount() const = 0;
    // Waits at most ms milliseconds for the output to drain.
    virtual void waitForOutput(int ms) = 0;

    virtual QString errorString() const = 0;

Q_SIGNALS:
    // Delivered through the event loop, never from inside output().
    void commEvent(int number);
};

} // namespace zerin
