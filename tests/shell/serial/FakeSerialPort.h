#pragma once

#include "Clock.h"
#include "CommSettings.h"
#include "SerialPortDevice.h"

namespace zerin::test {

// A serial port that records what is written and whose output buffer the test
// fills; waiting for output advances a fake clock.
class FakeSerialPort final : public SerialPortDevice
{
    Q_OBJECT

public:
    using SerialPortDevice::SerialPortDevice;

    bool setCommPort(int port) override
    {
        m_port = port;
        return true;
    }
    int commPort() const override { return m_port; }
    bool setSettings(const QString& s) override
    {
        if (!parseCommSettings(s)) {
            m_error = kInvalidPropertyValue;
            return false;
        }
        m_settings = s;
        return true;
    }
    QString settings() const override { return m_settings; }
    bool setHandshaking(int mode) override
    {
        m_shake = mode;
        return true;
    }
    int handshaking() const override { return m_shake; }
    bool open() override
    {
        m_open = true;
        ++opens;
        return true;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void output(const QByteArray& bytes) override { written += bytes; }
    int outBufferCount() const override { return pending; }
    void waitForOutput(int ms) override
    {
        if (fakeClock)
            fakeClock->advanceMs(ms);
        if (drainsAfterWaits > 0 && --drainsAfterWaits == 0)
            pending = 0;
    }
    QString errorString() const override { return m_error; }

    void raise(int event) { Q_EMIT commEvent(event); }
    // The device fails as a line that goes away does: with its reason.
    void failDevice(const QString& reason)
    {
        m_error = reason;
        raise(kEvDeviceFailure);
    }

    QByteArray written;
    int pending = 0;
    int opens = 0;
    // The buffer empties after this many waits (0: never by itself).
    int drainsAfterWaits = 0;
    FakeClock* fakeClock = nullptr;

private:
    int m_port = 1;
    QString m_settings = QStringLiteral("9600,N,8,1");
    int m_shake = 0;
    bool m_open = false;
    QString m_error;
};

} // namespace zerin::test
