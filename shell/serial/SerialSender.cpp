#include "SerialSender.h"

#include "Clock.h"
#include "CommSettings.h"
#include "Cp1252.h"
#include "Globals.h"
#include "IniFile.h"
#include "Prompt.h"
#include "QtSerialPortDevice.h"
#include "RandomSource.h"
#include "RunService.h"
#include "TextCipher.h"
#include "TextUtil.h"
#include "WindowInterfaces.h"

#include <QApplication>
#include <exception>

namespace zerin {

namespace {

SerialSender* g_current = nullptr;

// How long the drain at program end waits before it asks.
constexpr qint64 kDrainDeadlineMs = 10000;

const QString kPortKey = QStringLiteral("Port");

struct CommEventText
{
    QString text;
    bool isError = false;
};

// What a comm event leaves behind: an event text, an error text or nothing.
CommEventText textOfCommEvent(int number)
{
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

const QString kTypeMismatch = QStringLiteral("Typen unverträglich");

} // namespace

SerialSender::SerialSender(QObject* parent, SerialPortDevice* port, RandomSource* random)
    : QObject(parent), Timer1Com(this), MSComm1(port ? port : new QtSerialPortDevice(this)),
      m_random(random ? random : &systemRandom())
{
    MSComm1->setParent(this);
    connect(MSComm1, &SerialPortDevice::commEvent, this, &SerialSender::OnComm);
    connect(&Timer1Com, &VbTimer::tick, this, &SerialSender::Timer1Com_Timer);
    if (!g_current)
        g_current = this;
}

SerialSender::~SerialSender()
{
    if (g_current == this)
        g_current = nullptr;
}

SerialSender* SerialSender::current()
{
    return g_current;
}

void SerialSender::setDescription(const QString& text)
{
    strBeschreibung = text;
}

bool SerialSender::PortOpen() const
{
    return MSComm1->isOpen();
}

bool SerialSender::isRunning() const
{
    return Timer1Com.interval() > 0;
}

bool SerialSender::setCommPort(int port)
{
    return MSComm1->setCommPort(port);
}

int SerialSender::commPort() const
{
    return MSComm1->commPort();
}

void SerialSender::followRuns(RunService& runs)
{
    connect(&runs, &RunService::runStarted, this, &SerialSender::SendStart);
    connect(&runs, &RunService::noneRunning, this, &SerialSender::SendStop);
}

void SerialSender::SendStart()
{
    if (!MSComm1->isOpen())
        SetComPortOpen(true);
    Timer1Com.setInterval(kTickMs);
}

void SerialSender::SendStop()
{
    Timer1Com.setInterval(0);
    setEcho(QString());
}

void SerialSender::SetComPortOpen(bool open)
{
    QString error;
    if (!MSComm1->isOpen() && open) {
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
            else if (!MSComm1->setCommPort(int(*port)))
                error = MSComm1->errorString();
            if (error.isEmpty()) {
                if (!m_settingsApplied) {
                    // Until the settings are applied explicitly the port takes
                    // the stored ones; what it cannot take leaves its defaults.
                    MSComm1->setSettings(
                        QStringList{gstrBaud, gstrParity, gstrData, gstrStop}.join(u','));
                    const auto shake = vbCLng(gvarShake);
                    if (shake && *shake >= 0 && *shake <= 3)
                        MSComm1->setHandshaking(int(*shake));
                }
                if (!MSComm1->open())
                    error = MSComm1->errorString();
            }
        }
    } else {
        MSComm1->close();
    }

    if (!error.isEmpty()) {
        MsgBox(QStringLiteral("Fehler: ") + error + QStringLiteral("\r\n") +
               QStringLiteral("Die Ausgabe auf den seriellen Anschluss wurde deaktiviert!"));
        gvarPortNeu = QStringLiteral("0");
        gvarPort = QStringLiteral("0");
        WriteIni(iniFilePath(), gstrComputerName, kPortKey, QStringLiteral("0"));
    }
}

void SerialSender::ApplyComSettings()
{
    m_settingsApplied = true;
    const QString settings = QStringList{gstrBaud, gstrParity, gstrData, gstrStop}.join(u',');
    if (!MSComm1->setSettings(settings)) {
        MsgBox(MSComm1->errorString());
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
    if (!MSComm1->setHandshaking(int(*shake)))
        MsgBox(MSComm1->errorString());
}

void SerialSender::Timer1Com_Timer()
{
    // One character per tick, however late the tick comes: ticks that were
    // missed are not made up for, so the characters never leave in bursts and
    // the long-run rate is the timer's.
    sendNextCharacter();
}

void SerialSender::sendNextCharacter()
{
    try {
        if (lngSendePos == 0)
            lngSendePos = 1;
        if (lngSendePos == 1) {
            // A new pass: a new six-digit key and a new start value.
            const double r = m_random->nextUnit();
            strSendeSchluessel = QString::number(qint64(r * 900000.0 + 100000.0));
            strSendeText =
                EncryptText(QStringLiteral("E"), strSendeSchluessel, strBeschreibung, *m_random);
        }
        lngSendeLen = qint32(strSendeText.size());

        if (lngSendePos > lngSendeLen) {
            // The step after the last character closes the pass with a space.
            if (MSComm1->isOpen())
                MSComm1->output(QByteArray(1, ' '));
            if (gblnBalancierungsleiste)
                setEcho(QStringLiteral(" "));
        } else {
            if (MSComm1->isOpen())
                MSComm1->output(QByteArray(1, char(cp1252Code(strSendeText.at(lngSendePos - 1)))));
            if (gblnBalancierungsleiste)
                setEcho(strSendeText.mid(lngSendePos - 1, 10));
            else
                clearEchoIfShown();
        }

        ++lngSendePos;
        if (lngSendePos > lngSendeLen + 1)
            lngSendePos = 1;
    } catch (const std::exception& e) {
        showError(e);
    }
}

void SerialSender::setEcho(const QString& text)
{
    Q_EMIT echo(text);
}

void SerialSender::clearEchoIfShown()
{
    // Other windows write into the panel too; with the echo off every
    // character tick empties it.
    if (!gfrmMain || !gfrmMain->statusPanelText(1).isEmpty())
        setEcho(QString());
}

void SerialSender::OnComm(int commEvent)
{
    const CommEventText t = textOfCommEvent(commEvent);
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
    if (answer == MsgResult::Cancel)
        MSComm1->close();
}

bool SerialSender::drainAndClose()
{
    if (!gfrmMain)
        return true;
    if (MSComm1->isOpen()) {
        qint64 deadline = clock().elapsedMs() + kDrainDeadlineMs;
        while (MSComm1->outBufferCount() != 0) {
            // Timers and port events go on; the user's clicks and keys wait, so
            // that nothing is opened or closed while the program is ending.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            MSComm1->waitForOutput(50);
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
        MSComm1->close();
    }
    return true;
}

} // namespace zerin
