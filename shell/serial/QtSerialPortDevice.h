#pragma once

#include "CommSettings.h"
#include "SerialPortDevice.h"

#include <QSerialPort>

namespace zerin {

// The serial port on QSerialPort. Port n opens the device named under the INI
// key "Device" + n of this computer's section, by default /dev/ttyS + (n - 1);
// the device must be a character device (a serial line or a pseudo-terminal).
// Settings a pseudo-terminal cannot take are not reported, so one can stand in
// for a serial line.
class QtSerialPortDevice final : public SerialPortDevice
{
    Q_OBJECT

public:
    explicit QtSerialPortDevice(QObject* parent = nullptr);
    ~QtSerialPortDevice() override;

    bool setCommPort(int port) override;
    int commPort() const override { return m_commPort; }
    bool setSettings(const QString& settings) override;
    QString settings() const override { return m_settingsText; }
    bool setHandshaking(int mode) override;
    int handshaking() const override { return m_handshaking; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }

    void output(const QByteArray& bytes) override;
    int outBufferCount() const override;
    void waitForOutput(int ms) override;

    QString errorString() const override { return m_error; }

    // The device of a port number, as the INI file maps it.
    static QString devicePath(int port);

private:
    bool applySettings(const CommSettings& s);
    bool applyHandshaking(int mode);
    bool fail(const QString& description);
    void onPortError(QSerialPort::SerialPortError error);
    void raise(int event);

    // A child, so that it moves along to the thread the device is moved to.
    QSerialPort m_port;
    int m_commPort = 1;
    QString m_settingsText = QStringLiteral("9600,N,8,1");
    CommSettings m_settings;
    int m_handshaking = 0;
    QString m_error;
    QString m_device;
    bool m_txFullRaised = false;
    bool m_failureRaised = false;
};

} // namespace zerin
