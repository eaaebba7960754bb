/*
 * Drives the serial output of the enciphered description from the user interface thread. A
 * SenderBeat and its port are moved onto a thread of their own, started in the constructor, and
 * runOnBeat runs work there while the caller waits. Opening takes the port number from the INI
 * file and, until settings are applied explicitly, the stored settings. SendStart and SendStop
 * follow the run service. The beat's outbox is emptied by takeFromBeat, and the port's comm events
 * arrive in OnComm, which shows error texts in a box.
 */
#include "SerialSender.h"

#include "Clock.h"
#include "CommSettings.h"
#include "Globals.h"
#include "IniFile.h"
#include "Prompt.h"
#include "QtSerialPortDevice.h"
#include "RandomSource.h"
#include "RunService.h"
#include "SenderBeat.h"
#include "TextUtil.h"
#include "WindowInterfaces.h"

#include <QApplication>
#include <exception>

namespace zerin {

namespace {

// The first sender constructed becomes current. Only its destruction clears this, and a later
// sender does not take over.
SerialSender* g_current = nullptr;

// How long the drain at program end waits before it asks.
constexpr qint64 kDrainDeadlineMs = 10000;

// The port number's key in this computer's INI section.
const QString kPortKey = QStringLiteral("Port");

// isError decides whether OnComm keeps the text as the pending error, which is shown in a box, or
// as the last event text.
struct CommEventText
{
    QString text;
    bool isError = false;
};

// What a comm event leaves behind: an event text, an error text or nothing.
CommEventText textOfCommEvent(int number)
{
    // Events 1 and 2 leave nothing. Any number not listed, kEvDeviceFailure (-1) among them, falls
    // to the default and counts as an error.
    switch (number) {
    case 1: // send threshold
    case 2: // receive threshold
        return {};
    case SerialPortDevice::kEvCts:
        return {QStringLiteral("CTS geändert"), false};
    case SerialPortDevice::kEvDsr:
        return {QStringLiteral("DSR  geändert"), false};
    case SerialPortDevice::kEvCd:
        return {QStringLiteral("CD  geändert"), false};
    case SerialPortDevice::kEvRing:
        return {QStringLiteral("Das Telefon klingelt."), false};
    case SerialPortDevice::kEvEof:
        return {QStringLiteral("Dateiende erkannt."), false};
    case SerialPortDevice::kEvBreak:
        return {QStringLiteral("Break empfangen"), false};
    case SerialPortDevice::kEvCtsTimeout:
        return {QStringLiteral("CTS-Zeitüberschreitung"), true};
    case SerialPortDevice::kEvDsrTimeout:
        return {QStringLiteral("DSR-Zeitüberschreitung"), true};
    case SerialPortDevice::kEvFrame:
        return {QStringLiteral("Frame-Fehler"), false};
    case SerialPortDevice::kEvOverrun:
        return {QStringLiteral("Überlauffehler"), true};
    case SerialPortDevice::kEvCdTimeout:
        return {QStringLiteral("Trägersignal-Zeitüberschreitung"), true};
    case SerialPortDevice::kEvRxOver:
        return {QStringLiteral("Empfangspufferüberlauf"), true};
    case SerialPortDevice::kEvRxParity:
        return {QStringLiteral("Paritätsfehler"), false};
    case SerialPortDevice::kEvTxFull:
        return {QStringLiteral("Sendepuffer voll"), true};
    default:
        return {QStringLiteral("Unbekannter Fehler oder unbekanntes Ereignis"), true};
    }
}

// The text shown when vbCLng gives no value for the port number or the handshaking mode.
const QString kTypeMismatch = QStringLiteral("Typen unverträglich");

} // namespace

SerialSender::SerialSender(QObject* parent, SerialPortDevice* port, RandomSource* random)
    : QObject(parent), MSComm1(port ? port : new QtSerialPortDevice)
{
    // A QObject that has a parent cannot be moved to another thread. The port is owned and deleted
    // by the beat instead.
    MSComm1->setParent(nullptr);
    Timer1Com = new SenderBeat(MSComm1, random ? *random : systemRandom());
    m_beatThread.setObjectName(QStringLiteral("Sender"));
    // Both objects are moved before the thread starts, so nothing of theirs runs on this thread.
    Timer1Com->moveToThread(&m_beatThread);
    MSComm1->moveToThread(&m_beatThread);
    // The beat goes when its thread ends, on that thread, and with it the port.
    connect(&m_beatThread, &QThread::finished, Timer1Com, &QObject::deleteLater);
    // The port and the beat live on the beat's thread, so these connections are queued, and OnComm
    // and takeFromBeat run on this object's thread.
    connect(MSComm1, &SerialPortDevice::commEvent, this, &SerialSender::OnComm);
    connect(Timer1Com, &SenderBeat::outboxFilled, this, &SerialSender::takeFromBeat);
    m_beatThread.start(QThread::TimeCriticalPriority);
    if (!g_current)
        g_current = this;
}

SerialSender::~SerialSender()
{
    if (g_current == this)
        g_current = nullptr;
    // Cut first, so that nothing from the beat or the port reaches this object while it is going.
    // wait() then returns only after the beat and its port are deleted.
    disconnect(MSComm1, nullptr, this, nullptr);
    disconnect(Timer1Com, nullptr, this, nullptr);
    m_beatThread.quit();
    m_beatThread.wait();
}

SerialSender* SerialSender::current()
{
    return g_current;
}

void SerialSender::runOnBeat(const std::function<void()>& work) const
{
    // On the beat's own thread a blocking queued call would wait for itself forever, so the work
    // runs directly.
    if (QThread::currentThread() == &m_beatThread) {
        work();
        return;
    }
    QMetaObject::invokeMethod(Timer1Com, work, Qt::BlockingQueuedConnection);
}

void SerialSender::setDescription(const QString& text)
{
    onBeat([&] { Timer1Com->setDescription(text); });
}

QString SerialSender::sendeSchluessel() const
{
    return onBeat([this] { return Timer1Com->sendeSchluessel(); });
}

QString SerialSender::sendeText() const
{
    return onBeat([this] { return Timer1Com->sendeText(); });
}

qint32 SerialSender::sendePos() const
{
    return onBeat([this] { return Timer1Com->sendePos(); });
}

bool SerialSender::PortOpen() const
{
    return onBeat([this] { return MSComm1->isOpen(); });
}

// Kept on this side and set by SendStart and SendStop; the beat's thread is not asked.
bool SerialSender::isRunning() const
{
    return m_running;
}

bool SerialSender::setCommPort(int port)
{
    return onBeat([&] { return MSComm1->setCommPort(port); });
}

int SerialSender::commPort() const
{
    return onBeat([this] { return MSComm1->commPort(); });
}

void SerialSender::followRuns(RunService& runs)
{
    connect(&runs, &RunService::runStarted, this, &SerialSender::SendStart);
    connect(&runs, &RunService::noneRunning, this, &SerialSender::SendStop);
}

// Opens the port first if it is closed. Starting the beat again while it runs changes nothing.
void SerialSender::SendStart()
{
    if (!PortOpen())
        SetComPortOpen(true);
    m_running = true;
    onBeat([this] { Timer1Com->start(); });
}

// dropEcho is called from this thread because the outbox has its own lock.
void SerialSender::SendStop()
{
    m_running = false;
    onBeat([this] { Timer1Com->stop(); });
    // An echo the beat sent before it stopped must not fill the panel again.
    Timer1Com->dropEcho();
    setEcho(QString());
}

// An empty Port entry is stored as "0". A value of 0 or 99 opens nothing and reports nothing, and
// a number other than 1 to 16 is an error. Calls that do not open the port close it.
void SerialSender::SetComPortOpen(bool open)
{
    QString error;
    if (!PortOpen() && open) {
        gvarPort = ReadIni(iniFilePath(), gstrComputerName, kPortKey);
        if (textOf(gvarPort).trimmed().isEmpty()) {
            gvarPortNeu = QStringLiteral("0");
            WriteIni(iniFilePath(), gstrComputerName, kPortKey, QStringLiteral("0"));
        }
        const double n = vbVal(textOf(gvarPort));
        if (n != 0 && n != 99) {
            const auto port = vbCLng(gvarPort);
            if (!port)
                error = kTypeMismatch;
            else if (*port < 1 || *port > 16)
                error = QStringLiteral("Ungültige Anschlussnummer");
            else
                error = openPort(int(*port));
        }
    } else {
        onBeat([this] { MSComm1->close(); });
    }

    // Any failure turns the output off: Port becomes "0" in the INI file, so later opens do
    // nothing until the entry is changed.
    if (!error.isEmpty()) {
        MsgBox(QStringLiteral("Fehler: ") + error + QStringLiteral("\r\n") +
               QStringLiteral("Die Ausgabe auf den seriellen Anschluss wurde deaktiviert!"));
        gvarPortNeu = QStringLiteral("0");
        gvarPort = QStringLiteral("0");
        WriteIni(iniFilePath(), gstrComputerName, kPortKey, QStringLiteral("0"));
    }
}

// Returns the error text, or an empty text when the port is open. The stored settings and
// handshaking go to the port only before ApplyComSettings has run, and a failed setSettings is
// ignored. A handshaking value outside 0 to 3 is skipped.
QString SerialSender::openPort(int port)
{
    // Until the settings are applied explicitly the port takes the stored
    // ones; what it cannot take leaves its defaults.
    const bool takeStored = !m_settingsApplied;
    const QString settings = QStringList{gstrBaud, gstrParity, gstrData, gstrStop}.join(u',');
    const auto shake = vbCLng(gvarShake);
    return onBeat([&]() -> QString {
        // Fails while the port is already open.
        if (!MSComm1->setCommPort(port))
            return MSComm1->errorString();
        if (takeStored) {
            MSComm1->setSettings(settings);
            if (shake && *shake >= 0 && *shake <= 3)
                MSComm1->setHandshaking(int(*shake));
        }
        if (!MSComm1->open())
            return MSComm1->errorString();
        return {};
    });
}

// Marks the settings as applied before trying them, so later opens keep what the port has even
// after a failure. The first failure shows its message and ends the call. The handshaking value is
// checked for type and range here before the port sees it.
void SerialSender::ApplyComSettings()
{
    m_settingsApplied = true;
    const QString settings = QStringList{gstrBaud, gstrParity, gstrData, gstrStop}.join(u',');
    const QString settingsError = onBeat([&]() -> QString {
        return MSComm1->setSettings(settings) ? QString() : MSComm1->errorString();
    });
    if (!settingsError.isEmpty()) {
        MsgBox(settingsError);
        return;
    }
    const auto shake = vbCLng(gvarShake);
    if (!shake) {
        MsgBox(kTypeMismatch);
        return;
    }
    if (*shake < 0 || *shake > 3) {
        MsgBox(kInvalidPropertyValue);
        return;
    }
    const QString shakeError = onBeat([&]() -> QString {
        return MSComm1->setHandshaking(int(*shake)) ? QString() : MSComm1->errorString();
    });
    if (!shakeError.isEmpty())
        MsgBox(shakeError);
}

void SerialSender::sendNextCharacter()
{
    // Runs one tick and takes the outbox at once, without waiting for outboxFilled.
    onBeat([this] { Timer1Com->Timer1Com_Timer(); });
    takeFromBeat();
}

void SerialSender::takeFromBeat()
{
    const SenderBeat::Outbox box = Timer1Com->takeOutbox();
    // With the echo on, the newest echo is shown. With it off, only a tick that sent a character
    // of the text clears the panel, and the closing space does not.
    if (box.echo) {
        if (gblnBalancierungsleiste)
            setEcho(*box.echo);
        else if (box.characterSent)
            clearEchoIfShown();
    }
    // The beat goes on while the box is open; what goes wrong meanwhile is
    // not stacked on top of it.
    if (box.error && !m_inErrorBox) {
        // Errors taken while the box is open are dropped, because takeOutbox has already emptied
        // them. An error that is not a std::exception shows nothing.
        m_inErrorBox = true;
        try {
            std::rethrow_exception(box.error);
        } catch (const std::exception& e) {
            showError(e);
        } catch (...) {
        }
        m_inErrorBox = false;
    }
}

void SerialSender::setEcho(const QString& text)
{
    Q_EMIT echo(text);
}

// Without a main window the panel is always emptied.
void SerialSender::clearEchoIfShown()
{
    // Other windows write into the panel too; with the echo off every
    // character tick empties it.
    if (!gfrmMain || !gfrmMain->statusPanelText(1).isEmpty())
        setEcho(QString());
}

void SerialSender::OnComm(int commEvent)
{
    CommEventText t = textOfCommEvent(commEvent);
    // A failed device gives, for example, "Unbekannter Fehler oder unbekanntes Ereignis", then CR
    // LF, then the port's error text.
    if (commEvent == SerialPortDevice::kEvDeviceFailure) {
        // The control knows no such event, but the port knows why it failed:
        // the user is told that too, on a line of its own.
        const QString reason = onBeat([this] { return MSComm1->errorString(); });
        if (!reason.trimmed().isEmpty())
            t.text += QStringLiteral("\r\n") + reason;
    }
    if (!t.text.isEmpty()) {
        if (t.isError)
            m_pendingErrorText = t.text;
        else
            m_lastEventText = t.text;
    }
    // Once a line event has left its text, errors are no longer shown.
    if (!m_lastEventText.isEmpty() || m_pendingErrorText.isEmpty())
        return;
    // The box runs a nested event loop in which the sender keeps ticking; a
    // further event meanwhile only updates the pending text.
    if (m_inCommBox)
        return;
    m_inCommBox = true;
    QApplication::beep();
    const MsgResult answer =
        MsgBox(m_pendingErrorText, MsgButtons::OKCancel, MsgIcon::None,
               QStringLiteral("Klicken Sie auf 'Abbrechen' zum Beenden oder 'OK' zum Ignorieren."));
    m_pendingErrorText.clear();
    m_inCommBox = false;
    // Cancel closes the port. The beat keeps ticking, but its output is skipped while the port is
    // closed.
    if (answer == MsgResult::Cancel)
        onBeat([this] { MSComm1->close(); });
}

// Returns false only when the user chooses Abort, and true when there is no main window or the
// port is closed. Retry starts another 10 s wait, so the next question comes at about 20 s. Ignore
// stops waiting and closes the port with bytes still unsent.
bool SerialSender::drainAndClose()
{
    if (!gfrmMain)
        return true;
    if (PortOpen()) {
        qint64 deadline = clock().elapsedMs() + kDrainDeadlineMs;
        while (onBeat([this] { return MSComm1->outBufferCount(); }) != 0) {
            // Timers and port events go on; the user's clicks and keys wait, so
            // that nothing is opened or closed while the program is ending.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Each round waits at most 50 ms, so the deadline is checked often.
            onBeat([this] { MSComm1->waitForOutput(50); });
            if (clock().elapsedMs() < deadline)
                continue;
            const MsgResult answer = MsgBox(QStringLiteral("Daten können nicht gesendet werden"),
                                            MsgButtons::AbortRetryIgnore, MsgIcon::Question);
            if (answer == MsgResult::Abort)
                return false;
            if (answer == MsgResult::Ignore)
                break;
            deadline = clock().elapsedMs() + kDrainDeadlineMs;
        }
        onBeat([this] { MSComm1->close(); });
    }
    return true;
}

} // namespace zerin
