#include "SerialSender.h"
#include "BeatSchedule.h"
#include "CipherDecode.h"
#include "Clock.h"
#include "DescriptionText.h"
#include "FakeSerialPort.h"
#include "Globals.h"
#include "IniFile.h"
#include "PtyPair.h"
#include "RunService.h"
#include "ScriptedPrompt.h"
#include "SequenceRandom.h"
#include "StubMainWindow.h"
#include "TestFolder.h"
#include "TextCipher.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <termios.h>

using namespace zerin;
using namespace zerin::test;

namespace {

const QString kOff = QStringLiteral("Die Ausgabe auf den seriellen Anschluss wurde deaktiviert!");

class SerialSenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowRegistry::instance().clear();
        gvarPort = QVariant();
        gvarPortNeu = QVariant();
        gstrBaud = QStringLiteral("9600");
        gstrParity = QStringLiteral("N");
        gstrData = QStringLiteral("8");
        gstrStop = QStringLiteral("1");
        gvarShake = QStringLiteral("0");
        gblnBalancierungsleiste = false;
        ASSERT_TRUE(pty.isValid());
    }
    void TearDown() override
    {
        WindowRegistry::instance().clear();
        gblnBalancierungsleiste = false;
    }

    static void setIni(const QString& key, const QString& value)
    {
        ASSERT_TRUE(WriteIni(iniFilePath(), gstrComputerName, key, value));
    }
    static QString ini(const QString& key) { return ReadIni(iniFilePath(), gstrComputerName, key); }

    // COM1 is the pseudo-terminal.
    void usePty(int port = 1)
    {
        setIni(QStringLiteral("Device%1").arg(port), pty.slavePath());
        setIni(QStringLiteral("Port"), QString::number(port));
    }

    // What arrives until at least `count` bytes have come (10 s at most).
    QByteArray readAtLeast(qsizetype count)
    {
        QByteArray line;
        QElapsedTimer waited;
        waited.start();
        while (line.size() < count && waited.elapsed() < 10000)
            line += pty.readAvailable(50);
        return line;
    }

    static void ticks(SerialSender& sender, int n)
    {
        for (int i = 0; i < n; ++i)
            sender.sendNextCharacter();
    }

    // What one pass of a text under a key drawn from rKey and a start value
    // drawn from rStart puts on the line: the cipher text, then a space.
    static QByteArray pass(double rKey, double rStart, const QString& text)
    {
        const QString key = QString::number(qint64(rKey * 900000 + 100000));
        SequenceRandom start({rStart});
        return (EncryptText(QStringLiteral("E"), key, text, start) + u' ').toLatin1();
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    PtyPair pty;
};

const QString kShortText = QStringLiteral("\r\nAB"); // one pass: 10 characters and a space

} // namespace

TEST_F(SerialSenderTest, SendsOnePassAndItsClosingSpaceThenANewKey)
{
    usePty();
    SequenceRandom random({0.25, 0.5, 0.75, 0.125});
    SerialSender sender(nullptr, nullptr, &random);
    sender.setDescription(kShortText);
    sender.SetComPortOpen(true);
    ASSERT_TRUE(sender.PortOpen()) << prompt.texts().join(u'|').toStdString();

    ticks(sender, 11);
    const QByteArray first = pty.readAvailable();
    EXPECT_EQ(first, pass(0.25, 0.5, kShortText));
    EXPECT_EQ(first.right(1), QByteArray(" "));
    EXPECT_EQ(sender.sendeSchluessel(), QStringLiteral("325000"));
    EXPECT_EQ(decipher(QString::fromLatin1(first.left(10)), QStringLiteral("325000")), kShortText);

    // The next tick begins a new pass under a new key and a new start value.
    ticks(sender, 11);
    EXPECT_EQ(sender.sendeSchluessel(), QStringLiteral("775000"));
    EXPECT_EQ(pty.readAvailable(), pass(0.75, 0.125, kShortText));
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(SerialSenderTest, StopAndStartInTheMiddleOfAPassResumeUnderTheSameKey)
{
    // The beat sends by itself; while it is stopped nothing goes out, and the
    // next start goes on with the pass where it stopped, under the same key.
    usePty();
    SequenceRandom random({0.25, 0.5, 0.75, 0.125});
    SerialSender sender(nullptr, nullptr, &random);
    const QString text = BuildDescription(); // one pass takes many seconds
    sender.setDescription(text);

    sender.SendStart();
    EXPECT_TRUE(sender.isRunning());
    QByteArray line = readAtLeast(20);
    sender.SendStop();
    EXPECT_FALSE(sender.isRunning());
    EXPECT_TRUE(sender.PortOpen()); // stopping never closes the port
    line += pty.readAvailable(50);
    const qint32 stoppedAt = sender.sendePos();
    EXPECT_EQ(stoppedAt, line.size() + 1);
    EXPECT_TRUE(pty.readAvailable(100).isEmpty());
    EXPECT_EQ(sender.sendePos(), stoppedAt);

    sender.SendStart();
    EXPECT_TRUE(sender.isRunning());
    line += readAtLeast(20);
    sender.SendStop();
    line += pty.readAvailable(50);
    EXPECT_EQ(sender.sendeSchluessel(), QStringLiteral("325000"));
    EXPECT_EQ(random.draws(), 2); // one key and one start value
    EXPECT_EQ(line, pass(0.25, 0.5, text).left(line.size()));
}

TEST_F(SerialSenderTest, TheLineKeepsItsBeatWhileTheUserInterfaceIsBusy)
{
    // A window that holds the user interface thread (a library that loads, a
    // long query) must not hold the line; afterwards the panel gets the
    // newest echo, not a backlog of every character sent meanwhile.
    usePty();
    gblnBalancierungsleiste = true;
    SerialSender sender;
    const QString text = BuildDescription();
    sender.setDescription(text);
    QStringList echoes;
    QObject::connect(&sender, &SerialSender::echo, [&](const QString& t) { echoes << t; });

    sender.SendStart();
    QThread::msleep(500); // about 70 ticks
    const QByteArray during = pty.readAvailable(0);
    EXPECT_GE(during.size(), 10);
    QCoreApplication::processEvents();
    EXPECT_GE(echoes.size(), 1);
    EXPECT_LE(echoes.size(), 2);
    sender.SendStop();
    QCoreApplication::processEvents();
    EXPECT_EQ(echoes.last(), QString()); // stopping empties the panel for good
    const QByteArray line = during + pty.readAvailable(50);
    EXPECT_EQ(decipher(QString::fromLatin1(line.left(line.size() & ~qsizetype(1))),
                       sender.sendeSchluessel()),
              text.left((line.size() - 2) / 2));
}

TEST_F(SerialSenderTest, FollowingTheRunsOnlyTheLastRunningRunStopsTheSender)
{
    usePty();
    RunService runs;
    SerialSender sender;
    sender.followRuns(runs);
    QStringList echoes;
    QObject::connect(&sender, &SerialSender::echo, [&](const QString& t) { echoes << t; });
    QObject first, second, bIII;

    // The first run opens the port and starts the sender.
    runs.begin(&first);
    EXPECT_TRUE(sender.isRunning());
    EXPECT_TRUE(sender.PortOpen());
    runs.begin(&second);
    runs.end(&first);
    EXPECT_TRUE(sender.isRunning());
    EXPECT_TRUE(echoes.isEmpty());

    runs.end(&second);
    EXPECT_FALSE(sender.isRunning());
    EXPECT_TRUE(sender.PortOpen()); // stopping never closes the port
    EXPECT_EQ(echoes, QStringList{QString()});

    // A run of another level counts as well; a Start reopens a port that was
    // closed meanwhile.
    sender.SetComPortOpen(false);
    runs.begin(&bIII);
    EXPECT_TRUE(sender.isRunning());
    EXPECT_TRUE(sender.PortOpen());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(SerialSenderTest, PortsZeroAndVirtualWriteNothing)
{
    struct Case
    {
        QString stored;
        QString storedAfter;
        QVariant pendingAfter;
    };
    // A blank port is stored as "0" and becomes the pending port too.
    const Case cases[] = {{QStringLiteral("0"), QStringLiteral("0"), {}},
                          {QStringLiteral("99"), QStringLiteral("99"), {}},
                          {QStringLiteral("  "), QStringLiteral("0"), QStringLiteral("0")},
                          {QStringLiteral("abc"), QStringLiteral("abc"), {}}};
    setIni(QStringLiteral("Device1"), pty.slavePath());
    setIni(QStringLiteral("Device99"), pty.slavePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        setIni(QStringLiteral("Port"), c.stored);
        gvarPortNeu = QVariant();
        gblnBalancierungsleiste = true;
        SerialSender sender;
        QStringList echoes;
        QObject::connect(&sender, &SerialSender::echo, [&](const QString& t) { echoes << t; });
        sender.setDescription(kShortText);
        sender.SendStart();
        EXPECT_TRUE(sender.isRunning());
        sender.SendStop();
        echoes.clear();
        ticks(sender, 12);
        EXPECT_FALSE(sender.PortOpen());
        EXPECT_TRUE(pty.readAvailable(20).isEmpty());
        // The sender runs and echoes all the same.
        EXPECT_EQ(echoes.size(), 12);
        EXPECT_EQ(ini(QStringLiteral("Port")), c.storedAfter);
        EXPECT_EQ(gvarPortNeu, c.pendingAfter);
        EXPECT_TRUE(prompt.messages().empty());
    }
}

TEST_F(SerialSenderTest, APortThatCannotBeOpenedIsReportedAndSwitchedOff)
{
    QFile plain(folder.file(QStringLiteral("not-a-tty")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case
    {
        QString port;
        QString device;
        QString description;
    };
    const Case cases[] = {
        {QStringLiteral("3"), QStringLiteral("/nonexistent/zerin-tty"),
         QStringLiteral("Gerät nicht verfügbar: COM3 (/nonexistent/zerin-tty)")},
        {QStringLiteral("2"), plain.fileName(),
         QStringLiteral("Gerät nicht verfügbar: COM2 (%1) ist kein serielles Gerät")
             .arg(plain.fileName())},
        {QStringLiteral("3abc"), {}, QStringLiteral("Typen unverträglich")},
        {QStringLiteral("17"), {}, QStringLiteral("Ungültige Anschlussnummer")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        prompt.clear();
        setIni(QStringLiteral("Port"), c.port);
        setIni(QStringLiteral("Device") + c.port, c.device);
        gvarPortNeu = QStringLiteral("5");
        SerialSender sender;
        sender.SendStart();
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_EQ(prompt.messages()[0].text,
                  QStringLiteral("Fehler: ") + c.description + QStringLiteral("\r\n") + kOff);
        EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
        EXPECT_FALSE(sender.PortOpen());
        EXPECT_TRUE(sender.isRunning());
        EXPECT_EQ(ini(QStringLiteral("Port")), QStringLiteral("0"));
        EXPECT_EQ(gvarPort, QVariant(QStringLiteral("0")));
        EXPECT_EQ(gvarPortNeu, QVariant(QStringLiteral("0")));
        // Later starts stay silent.
        sender.SendStop();
        sender.SendStart();
        EXPECT_EQ(prompt.messages().size(), 1u);
    }
}

TEST_F(SerialSenderTest, APortInUseIsReported)
{
    usePty();
    SerialSender first;
    first.SendStart();
    ASSERT_TRUE(first.PortOpen());
    SerialSender second;
    second.SendStart();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(
        prompt.messages()[0].text,
        QStringLiteral("Fehler: Anschluss bereits geöffnet: COM1 (%1)\r\n").arg(pty.slavePath()) +
            kOff);
}

TEST_F(SerialSenderTest, EchoesTenCharactersAndTheClosingSpace)
{
    setIni(QStringLiteral("Port"), QStringLiteral("0"));
    gblnBalancierungsleiste = true;
    SequenceRandom random({0.5, 0.5});
    SerialSender sender(nullptr, nullptr, &random);
    QStringList echoes;
    QObject::connect(&sender, &SerialSender::echo, [&](const QString& t) { echoes << t; });
    sender.setDescription(QStringLiteral("ABCDEFGH")); // 18 characters a pass
    ticks(sender, 19);
    const QString cipher = sender.sendeText();
    ASSERT_EQ(cipher.size(), 18);
    ASSERT_EQ(echoes.size(), 19);
    EXPECT_EQ(echoes[0], cipher.left(10));
    EXPECT_EQ(echoes[8], cipher.mid(8, 10));
    EXPECT_EQ(echoes[9], cipher.mid(9)); // fewer near the end of the pass
    EXPECT_EQ(echoes[17], cipher.right(1));
    EXPECT_EQ(echoes[18], QStringLiteral(" "));
}

TEST_F(SerialSenderTest, WithTheEchoOffEveryCharacterTickEmptiesThePanel)
{
    setIni(QStringLiteral("Port"), QStringLiteral("0"));
    StubMainWindow mainWindow;
    SerialSender sender;
    QObject::connect(&sender, &SerialSender::echo,
                     [&](const QString& t) { mainWindow.setStatusPanelText(1, t); });
    int emptied = 0;
    QObject::connect(&sender, &SerialSender::echo,
                     [&](const QString& t) { emptied += t.isEmpty(); });
    sender.setDescription(kShortText);

    mainWindow.setStatusPanelText(1, QStringLiteral("Export: 3 von 9"));
    ticks(sender, 1);
    EXPECT_EQ(mainWindow.statusPanelText(1), QString());
    ticks(sender, 3);
    EXPECT_EQ(emptied, 1); // an empty panel is left alone

    mainWindow.setStatusPanelText(1, QStringLiteral("Import läuft"));
    ticks(sender, 1);
    EXPECT_EQ(mainWindow.statusPanelText(1), QString());
}

TEST_F(SerialSenderTest, AppliesSettingsAndHandshakingToTheLine)
{
    usePty();
    SerialSender sender;
    sender.SetComPortOpen(true);
    ASSERT_TRUE(sender.PortOpen());

    struct Case
    {
        const char* shake;
        bool rtsCts;
        bool xonXoff;
    };
    const Case cases[] = {
        {"0", false, false}, {"1", false, true}, {"2", true, false}, {"3", true, true}};
    gstrBaud = QStringLiteral("4800");
    gstrParity = QStringLiteral("O");
    gstrData = QStringLiteral("7");
    gstrStop = QStringLiteral("2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shake);
        gvarShake = QString::fromLatin1(c.shake);
        sender.ApplyComSettings();
        termios t{};
        ASSERT_EQ(::tcgetattr(pty.slaveFd(), &t), 0);
        // A pseudo-terminal keeps eight bits without parity whatever it is
        // told; speed, stop bits and the protocol it keeps.
        EXPECT_EQ(cfgetospeed(&t), speed_t(B4800));
        EXPECT_TRUE(t.c_cflag & CSTOPB);
        EXPECT_EQ(bool(t.c_cflag & CRTSCTS), c.rtsCts);
        EXPECT_EQ(bool(t.c_iflag & IXON) && bool(t.c_iflag & IXOFF), c.xonXoff);
        EXPECT_EQ(bool(t.c_iflag & IXON), c.xonXoff);
    }
    EXPECT_TRUE(prompt.messages().empty());

    // A bad value is reported and the port keeps what it had.
    struct Bad
    {
        QString baud;
        QString parity;
        QVariant shake;
        QString message;
    };
    const Bad bad[] = {
        {QStringLiteral("9601"), QStringLiteral("N"), QStringLiteral("0"),
         QStringLiteral("Unzulässiger Eigenschaftswert")},
        {QStringLiteral("9600"), QStringLiteral("X"), QStringLiteral("0"),
         QStringLiteral("Unzulässiger Eigenschaftswert")},
        {QStringLiteral("9600"), QStringLiteral("N"), QStringLiteral("5"),
         QStringLiteral("Unzulässiger Eigenschaftswert")},
        {QStringLiteral("9600"), QStringLiteral("N"), QStringLiteral("abc"),
         QStringLiteral("Typen unverträglich")},
    };
    for (const Bad& b : bad) {
        prompt.clear();
        gstrBaud = b.baud;
        gstrParity = b.parity;
        gvarShake = b.shake;
        sender.ApplyComSettings();
        ASSERT_EQ(prompt.texts().join(u'|').toStdString(), b.message.toStdString())
            << b.baud.toStdString();
    }
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &t), 0);
    EXPECT_TRUE(t.c_cflag & CRTSCTS); // the last good handshaking (3) stays
}

TEST_F(SerialSenderTest, TheFirstOpenTakesTheStoredSettings)
{
    usePty();
    gstrBaud = QStringLiteral("2400");
    gvarShake = QStringLiteral("2");
    SerialSender sender;
    sender.SendStart();
    ASSERT_TRUE(sender.PortOpen());
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B2400));
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
}

TEST_F(SerialSenderTest, AFullOutputBufferRaisesTheEventAndCancelClosesThePort)
{
    // Nobody reads the line: first the terminal's own buffer fills, then the
    // port's 512 bytes; what comes beyond is refused with "Sendepuffer voll".
    usePty();
    SerialSender sender;
    sender.setDescription(BuildDescription());
    sender.SetComPortOpen(true);
    ASSERT_TRUE(sender.PortOpen());
    prompt.answer(MsgResult::Cancel);
    int sent = 0;
    while (prompt.messages().empty() && sent < 200000) {
        ticks(sender, 100);
        sent += 100;
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(prompt.messages().size(), 1u);
    const MsgRequest& box = prompt.messages()[0];
    EXPECT_EQ(box.text.toStdString(), "Sendepuffer voll");
    EXPECT_EQ(box.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(box.title,
              QStringLiteral("Klicken Sie auf 'Abbrechen' zum Beenden oder 'OK' zum Ignorieren."));
    EXPECT_FALSE(sender.PortOpen());
}

namespace {

// The box of a line that has hung up: the event is unknown to the control, and
// the system's reason follows on a line of its own.
const QString kLineGoneText =
    QStringLiteral("Unbekannter Fehler oder unbekanntes Ereignis\r\n") + qt_error_string(EIO);

} // namespace

TEST_F(SerialSenderTest, ALineThatGoesAwayIsReportedOnce)
{
    usePty();
    SerialSender sender;
    sender.setDescription(kShortText);
    sender.SetComPortOpen(true);
    ASSERT_TRUE(sender.PortOpen());
    pty.closeMaster(); // the far end hangs up
    for (int i = 0; i < 30; ++i) {
        sender.sendNextCharacter();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, kLineGoneText);
}

TEST_F(SerialSenderTest, ALineThatGoesAwayWhileSendingIsClosedAfterItsBox)
{
    // The sender runs on its own timer; the far end hangs up in the middle of
    // the stream and the user answers OK to the box.
    usePty();
    SerialSender sender;
    sender.setDescription(BuildDescription());
    sender.SendStart();
    ASSERT_TRUE(sender.PortOpen());
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(pty.readAvailable(0).isEmpty());
    pty.closeMaster();

    // For 400 ms the event loop should wake for little more than the ticks
    // (about 57); a port that keeps retrying its failed writes wakes it
    // thousands of times.
    int wakeUps = 0;
    elapsed.restart();
    while (elapsed.elapsed() < 400) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ++wakeUps;
    }
    EXPECT_LT(wakeUps, 400);
    EXPECT_TRUE(sender.isRunning());
    EXPECT_FALSE(sender.PortOpen());
    EXPECT_EQ(prompt.texts().join(u'|'), kLineGoneText);

    // Program end: nothing is left to drain and nothing is asked.
    sender.SendStop();
    StubMainWindow mainWindow;
    elapsed.restart();
    EXPECT_TRUE(sender.drainAndClose());
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_EQ(prompt.messages().size(), 1u);
}

namespace {

// The sender on a fake port, opened as COM1.
class SenderOnFakePort : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowRegistry::instance().clear();
        gvarShake = QStringLiteral("0");
        WriteIni(iniFilePath(), gstrComputerName, QStringLiteral("Port"), QStringLiteral("1"));
        port = new FakeSerialPort;
        sender = std::make_unique<SerialSender>(nullptr, port);
        sender->setDescription(kShortText);
        sender->SetComPortOpen(true);
        ASSERT_TRUE(port->isOpen());
    }
    void TearDown() override { setClock(nullptr); }

    TestFolder folder;
    ScriptedPrompt prompt;
    FakeSerialPort* port = nullptr;
    std::unique_ptr<SerialSender> sender;
};

} // namespace

TEST_F(SenderOnFakePort, CommEventsShowErrorsUntilALineEventHasOccurred)
{
    const QString title =
        QStringLiteral("Klicken Sie auf 'Abbrechen' zum Beenden oder 'OK' zum Ignorieren.");
    struct Case
    {
        int event;
        QString box; // empty: none
    };
    const Case errors[] = {
        {1, {}},
        {2, {}},
        {1002, QStringLiteral("CTS-Zeitüberschreitung")},
        {1003, QStringLiteral("DSR-Zeitüberschreitung")},
        {1006, QStringLiteral("Überlauffehler")},
        {1007, QStringLiteral("Trägersignal-Zeitüberschreitung")},
        {1008, QStringLiteral("Empfangspufferüberlauf")},
        {1010, QStringLiteral("Sendepuffer voll")},
        {SerialPortDevice::kEvDeviceFailure,
         QStringLiteral("Unbekannter Fehler oder unbekanntes Ereignis\r\nEingabe-/Ausgabefehler")},
        {1005, QStringLiteral("Unbekannter Fehler oder unbekanntes Ereignis")},
    };
    for (const Case& c : errors) {
        SCOPED_TRACE(c.event);
        prompt.clear();
        if (c.event == SerialPortDevice::kEvDeviceFailure)
            port->failDevice(QStringLiteral("Eingabe-/Ausgabefehler"));
        else
            port->raise(c.event);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(prompt.messages().empty());
            continue;
        }
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_EQ(prompt.messages()[0].text, c.box);
        EXPECT_EQ(prompt.messages()[0].title, title);
        EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OKCancel);
        EXPECT_TRUE(port->isOpen()); // OK ignores
    }

    // After a line event (here CTS) no error is shown any more.
    prompt.clear();
    port->raise(SerialPortDevice::kEvCts);
    port->raise(SerialPortDevice::kEvTxFull);
    port->raise(SerialPortDevice::kEvOverrun);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(SenderOnFakePort, AnErrorWhileTheErrorBoxIsOpenOpensNoSecondBox)
{
    // The box runs its own event loop; a port error that arrives meanwhile
    // must not open a box over it.
    bool first = true;
    prompt.onMessage([&](const MsgRequest&) {
        if (!first)
            return;
        first = false;
        QMetaObject::invokeMethod(
            sender.get(), [this] { port->raise(SerialPortDevice::kEvOverrun); },
            Qt::QueuedConnection);
        QCoreApplication::processEvents();
    });
    port->raise(SerialPortDevice::kEvTxFull);
    ASSERT_FALSE(first); // the second error came while the box was open
    EXPECT_EQ(prompt.texts().join(u'|').toStdString(), "Sendepuffer voll");
    EXPECT_TRUE(port->isOpen());

    // Once the box is closed, the next error has a box of its own.
    port->raise(SerialPortDevice::kEvRxOver);
    EXPECT_EQ(prompt.texts().join(u'|').toStdString(), "Sendepuffer voll|Empfangspufferüberlauf");
}

TEST_F(SenderOnFakePort, CancelInTheErrorBoxClosesThePortAndTheNextStartOpensIt)
{
    prompt.answer(MsgResult::Cancel);
    port->raise(SerialPortDevice::kEvTxFull);
    EXPECT_FALSE(port->isOpen());
    sender->SendStart();
    sender->SendStop();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->opens, 2);
}

TEST_F(SenderOnFakePort, TheDrainAtProgramEndAsksEveryTenSeconds)
{
    FakeClock fake;
    setClock(&fake);
    port->fakeClock = &fake;

    // Nothing waiting: no question, the port is closed.
    {
        StubMainWindow mainWindow;
        EXPECT_TRUE(sender->drainAndClose());
        EXPECT_FALSE(port->isOpen());
        EXPECT_TRUE(prompt.messages().empty());
    }

    // Without a registered main window nothing happens at all.
    port->open();
    port->pending = 10;
    EXPECT_TRUE(sender->drainAndClose());
    EXPECT_TRUE(port->isOpen());

    StubMainWindow mainWindow;
    // Abort keeps the program and the port open.
    prompt.answer(MsgResult::Abort);
    const qint64 start = fake.elapsedMs();
    EXPECT_FALSE(sender->drainAndClose());
    EXPECT_TRUE(port->isOpen());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Daten können nicht gesendet werden"));
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::AbortRetryIgnore);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    EXPECT_GE(fake.elapsedMs() - start, 10000);
    EXPECT_LT(fake.elapsedMs() - start, 10100);

    // Retry waits another ten seconds; Ignore stops waiting and closes.
    prompt.clear();
    prompt.answer(MsgResult::Retry);
    prompt.answer(MsgResult::Ignore);
    const qint64 again = fake.elapsedMs();
    EXPECT_TRUE(sender->drainAndClose());
    EXPECT_EQ(prompt.messages().size(), 2u);
    EXPECT_GE(fake.elapsedMs() - again, 20000);
    EXPECT_FALSE(port->isOpen());

    // A buffer that drains in time: no question.
    prompt.clear();
    port->open();
    port->drainsAfterWaits = 3;
    EXPECT_TRUE(sender->drainAndClose());
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_FALSE(port->isOpen());
}

TEST_F(SenderOnFakePort, EveryTickSendsOneCharacter)
{
    port->written.clear();
    for (int i = 1; i <= 23; ++i) {
        sender->sendNextCharacter();
        EXPECT_EQ(port->written.size(), i);
        EXPECT_EQ(sender->sendePos(), i % 11 + 1); // a pass here is 11 ticks
    }
}

TEST(BeatSchedule, ALateTickSendsOneCharacterAndTheGridStays)
{
    // Missed ticks are never made up for: a late tick sends one character,
    // the next one is due at the next point of the 7 ms grid after it, and a
    // tick that overslept whole periods drops them.
    using namespace std::chrono;
    const BeatSchedule::Clock::time_point t0{seconds(100)};
    BeatSchedule schedule(milliseconds(7));
    schedule.start(t0);
    EXPECT_EQ(schedule.next(), t0 + milliseconds(7));
    EXPECT_FALSE(schedule.due(t0 + milliseconds(6)));
    struct Case
    {
        int handledAtMs;
        int nextMs;
    };
    const Case cases[] = {
        {7, 14},      // on time
        {17, 21},     // 3 ms late: the next stays on the grid
        {21, 28},     //
        {34, 35},     // 6 ms late
        {40, 42},     // 5 ms late
        {56, 63},     // two periods overslept: one character, then 63
        {2100, 2107}, // a stall of two seconds
        {2113, 2114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handledAtMs);
        const auto now = t0 + milliseconds(c.handledAtMs);
        ASSERT_TRUE(schedule.due(now));
        schedule.ticked(now);
        EXPECT_EQ(schedule.next(), t0 + milliseconds(c.nextMs));
        EXPECT_FALSE(schedule.due(now));
    }
}

TEST_F(SerialSenderTest, RealTimeSmokeRunSendsOnlyCipherCharacters)
{
    usePty();
    const QString text = BuildDescription();
    SerialSender sender;
    sender.setDescription(text);
    QElapsedTimer elapsed;
    sender.SendStart();
    elapsed.start();
    QByteArray received;
    while (elapsed.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        received += pty.readAvailable(0);
    }
    sender.SendStop();
    const qint64 ms = elapsed.elapsed();
    received += pty.readAvailable(50);

    ASSERT_FALSE(sender.isRunning());
    static const QRegularExpression cipherChars(QStringLiteral("^[0-9A-F ]+$"));
    EXPECT_TRUE(cipherChars.match(QString::fromLatin1(received)).hasMatch());
    // About one character every 7 ms; loose bounds for a busy machine.
    EXPECT_GE(received.size(), ms / 7 * 6 / 10);
    EXPECT_LE(received.size(), ms / 7 + 2);
    // What arrived is the start of the pass: it deciphers to the text's start.
    const QString arrived = QString::fromLatin1(received.left(received.size() & ~qsizetype(1)));
    EXPECT_EQ(decipher(arrived, sender.sendeSchluessel()), text.left((arrived.size() - 2) / 2));
    EXPECT_TRUE(prompt.messages().empty());
}
