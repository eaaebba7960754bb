#include "QtSerialPortDevice.h"

#include "Globals.h"
#include "IniFile.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace zerin {

namespace {

constexpr int kMaxCommPort = 16;

QSerialPort::Parity toParity(QChar p)
{
    switch (p.unicode()) {
    case u'O':
        return QSerialPort::OddParity;
    case u'E':
        return QSerialPort::EvenParity;
    case u'M':
        return QSerialPort::MarkParity;
    case u'S':
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits toStopBits(double s)
{
    if (s == 2)
        return QSerialPort::TwoStop;
    if (s == 1.5)
        return QSerialPort::OneAndHalfStop;
    return QSerialPort::OneStop;
}

// A setting the device does not support (a pseudo-terminal) is no failure.
bool settingTaken(bool ok, const QSerialPort& port)
{
    return ok || port.error() == QSerialPort::UnsupportedOperationError;
}

bool isCharacterDevice(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

QtSerialPortDevice::QtSerialPortDevice(QObject* parent) : SerialPortDevice(parent), m_port(this)
{
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPortDevice::onPortError);
}

QtSerialPortDevice::~QtSerialPortDevice()
{
    m_port.close();
}

QString QtSerialPortDevice::devicePath(int port)
{
    const QString configured =
        ReadIni(iniFilePath(), gstrComputerName, QStringLiteral("Device%1").arg(port)).trimmed();
    if (!configured.isEmpty())
        return configured;
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

bool QtSerialPortDevice::fail(const QString& description)
{
    m_error = description;
    return false;
}

bool QtSerialPortDevice::setCommPort(int port)
{
    if (m_port.isOpen())
        return fail(QStringLiteral("Anschluss bereits geöffnet"));
    if (port < 1 || port > kMaxCommPort)
        return fail(QStringLiteral("Ungültige Anschlussnummer"));
    m_commPort = port;
    return true;
}

bool QtSerialPortDevice::setSettings(const QString& settings)
{
    const auto parsed = parseCommSettings(settings);
    if (!parsed)
        return fail(kInvalidPropertyValue);
    if (m_port.isOpen() && !applySettings(*parsed))
        return false;
    m_settings = *parsed;
    m_settingsText = settings;
    return true;
}

bool QtSerialPortDevice::setHandshaking(int mode)
{
    if (mode < 0 || mode > 3)
        return fail(kInvalidPropertyValue);
    if (m_port.isOpen() && !applyHandshaking(mode))
        return false;
    m_handshaking = mode;
    return true;
}

bool QtSerialPortDevice::applySettings(const CommSettings& s)
{
    m_port.clearError();
    const bool ok = settingTaken(m_port.setBaudRate(s.baud), m_port) &&
                    settingTaken(m_port.setParity(toParity(s.parity)), m_port) &&
                    settingTaken(m_port.setDataBits(QSerialPort::DataBits(s.dataBits)), m_port) &&
                    settingTaken(m_port.setStopBits(toStopBits(s.stopBits)), m_port);
    if (!ok)
        return fail(QStringLiteral("Der Anschluss %1 nimmt die Einstellungen nicht an: %2")
                        .arg(m_device, m_port.errorString()));
    return true;
}

bool QtSerialPortDevice::applyHandshaking(int mode)
{
    m_port.clearError();
    static constexpr QSerialPort::FlowControl kFlow[] = {
        QSerialPort::NoFlowControl, QSerialPort::SoftwareControl, QSerialPort::HardwareControl,
        QSerialPort::HardwareControl};
    if (!settingTaken(m_port.setFlowControl(kFlow[mode]), m_port))
        return fail(QStringLiteral("Der Anschluss %1 nimmt das Protokoll nicht an: %2")
                        .arg(m_device, m_port.errorString()));
    if (mode == 3) {
        // Both protocols at once: QSerialPort has no such mode, so XON/XOFF is
        // added to the RTS/CTS line settings directly.
        termios t{};
        const int fd = int(m_port.handle());
        if (::tcgetattr(fd, &t) != 0)
            return fail(
                QStringLiteral("Der Anschluss %1 nimmt das Protokoll nicht an").arg(m_device));
        t.c_cflag |= CRTSCTS;
        t.c_iflag |= IXON | IXOFF;
        if (::tcsetattr(fd, TCSANOW, &t) != 0)
            return fail(
                QStringLiteral("Der Anschluss %1 nimmt das Protokoll nicht an").arg(m_device));
    }
    return true;
}

bool QtSerialPortDevice::open()
{
    if (m_port.isOpen())
        return fail(QStringLiteral("Anschluss bereits geöffnet"));

    m_device = devicePath(m_commPort);
    const QString where = QStringLiteral("COM%1 (%2)").arg(m_commPort).arg(m_device);
    if (!QFileInfo::exists(m_device))
        return fail(QStringLiteral("Gerät nicht verfügbar: %1").arg(where));
    if (!isCharacterDevice(m_device))
        return fail(
            QStringLiteral("Gerät nicht verfügbar: %1 ist kein serielles Gerät").arg(where));

    m_port.setPortName(m_device);
    m_port.clearError();
    if (!m_port.open(QIODevice::WriteOnly)) {
        const auto error = m_port.error();
        if (error == QSerialPort::PermissionError &&
            ::access(QFile::encodeName(m_device).constData(), W_OK) != 0)
            return fail(QStringLiteral("Zugriff verweigert: %1. Der Benutzer braucht Schreibrecht "
                                       "auf das Gerät (Gruppe dialout).")
                            .arg(where));
        if (error == QSerialPort::PermissionError)
            return fail(QStringLiteral("Anschluss bereits geöffnet: %1").arg(where));
        if (error == QSerialPort::DeviceNotFoundError)
            return fail(QStringLiteral("Gerät nicht verfügbar: %1").arg(where));
        return fail(
            QStringLiteral("Gerät nicht verfügbar: %1 (%2)").arg(where, m_port.errorString()));
    }
    if (!applySettings(m_settings) || !applyHandshaking(m_handshaking)) {
        m_port.close();
        return false;
    }
    m_txFullRaised = false;
    m_failureRaised = false;
    return true;
}

void QtSerialPortDevice::close()
{
    if (m_port.isOpen())
        m_port.close();
}

void QtSerialPortDevice::raise(int event)
{
    // Through the event loop: the handler may show a box, which must not run
    // inside the write that caused it.
    QMetaObject::invokeMethod(
        this, [this, event] { Q_EMIT commEvent(event); }, Qt::QueuedConnection);
}

void QtSerialPortDevice::output(const QByteArray& bytes)
{
    if (!m_port.isOpen())
        return;
    const int waiting = outBufferCount();
    if (waiting == 0)
        m_txFullRaised = false;
    if (waiting + bytes.size() > kOutBufferSize) {
        if (!m_txFullRaised) {
            m_txFullRaised = true;
            raise(kEvTxFull);
        }
        return;
    }
    const bool queued = m_port.bytesToWrite() > 0;
    m_port.write(bytes);
    // Straight to the line rather than at the next turn of the event loop, so
    // the byte leaves at the tick that sent it; behind bytes the driver has
    // not yet taken, it waits its turn.
    if (!queued)
        m_port.flush();
}

int QtSerialPortDevice::outBufferCount() const
{
    if (!m_port.isOpen())
        return 0;
    int queued = 0;
    // What the driver still holds; a pseudo-terminal reports nothing here.
    if (::ioctl(int(m_port.handle()), TIOCOUTQ, &queued) != 0)
        queued = 0;
    return int(m_port.bytesToWrite()) + queued;
}

void QtSerialPortDevice::waitForOutput(int ms)
{
    if (!m_port.isOpen())
        return;
    if (m_port.bytesToWrite() > 0) {
        m_port.waitForBytesWritten(ms);
        return;
    }
    if (outBufferCount() > 0)
        QThread::msleep(ulong(qMin(ms, 10)));
}

void QtSerialPortDevice::onPortError(QSerialPort::SerialPortError error)
{
    if (!m_port.isOpen() || m_failureRaised)
        return;
    if (error != QSerialPort::ResourceError && error != QSerialPort::WriteError)
        return;
    // A full driver buffer is reported as a resource error too; only a line
    // that has hung up or failed counts.
    pollfd p{int(m_port.handle()), POLLOUT, 0};
    const bool failed = ::poll(&p, 1, 0) < 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL));
    if (!failed)
        return;
    // Set before closing: closing a hung-up line reports errors of its own.
    m_failureRaised = true;
    m_error = m_port.errorString();
    // No write to a device that is gone can succeed, and an open port would
    // retry its unsent bytes without pause until it is closed.
    m_port.close();
    raise(kEvDeviceFailure);
}

} // namespace zerin
