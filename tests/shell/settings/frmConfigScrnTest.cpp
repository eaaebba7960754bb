/*
 * Tests frmConfigScrn, the options dialog. It marks the options that match the serial globals and
 * the start-level and code-digit values in the INI, and it records the choices in the pending
 * ...Neu globals. On OK it writes every setting to the INI section of gstrComputerName and applies
 * it. The ConfigDialogTest fixture resets the globals and the INI to one known set before each
 * test, so every dialog sees the same starting values. A second fixture adds a SerialSender on a
 * FakeSerialPort to check how OK opens, keeps or closes a port, and a pseudo-terminal test covers
 * a port that fails to open.
 */
#include "frmConfigScrn.h"
#include "CheckStartBE.h"
#include "DialogFrameChecks.h"
#include "FakeSerialPort.h"
#include "Globals.h"
#include "IniFile.h"
#include "LineOnPty.h"
#include "PtyPair.h"
#include "ScriptedPrompt.h"
#include "SerialSender.h"
#include "StubMainWindow.h"
#include "TestFolder.h"
#include "TextUtil.h"
#include "WindowRegistry.h"
#include "clsTooltip.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

class ConfigDialogTest : public ::testing::Test
{
protected:
    // The registry is cleared first because the dialog registers itself by its form name, and the
    // load checks depend on which forms are registered.
    void SetUp() override
    {
        WindowRegistry::instance().clear();
        gvarPort = QStringLiteral("1");
        gvarPortNeu = QVariant();
        gstrBaud = QStringLiteral("9600");
        gstrParity = QStringLiteral("N");
        gstrData = QStringLiteral("8");
        gstrStop = QStringLiteral("1");
        gvarShake = QStringLiteral("1");
        gblnBalancierungsleiste = true;
        gstrBaudNeu.clear();
        gstrParityNeu.clear();
        gstrDataNeu.clear();
        gstrStopNeu.clear();
        gvarShakeNeu = QVariant();
        // The INI mirrors the globals. Balancierungsleiste "-1" is the stored form of true, since
        // unchecking the box leads to "0" being written.
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Port", "1"},
                 {"Baud", "9600"},
                 {"Parity", "N"},
                 {"Data", "8"},
                 {"Stop", "1"},
                 {"Shake", "1"},
                 {"Balancierungsleiste", "-1"},
                 {"StartBE", "2"},
                 {"CodeStellen", "3"}})
            setIni(QString::fromLatin1(key), QString::fromLatin1(value));
    }
    void TearDown() override { WindowRegistry::instance().clear(); }

    static void setIni(const QString& key, const QString& value)
    {
        ASSERT_TRUE(WriteIni(iniFilePath(), gstrComputerName, key, value));
    }
    static QString ini(const QString& key) { return ReadIni(iniFilePath(), gstrComputerName, key); }

    // find reports a missing child by name through EXPECT_NE. Its type defaults to QRadioButton,
    // the type of the option controls.
    template <typename T = QRadioButton> static T* find(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QRadioButton* port(QWidget& w, int n)
    {
        // Port options are named ComPort(n) after their port number, with 0 for Kein and 99 for
        // Virtuell.
        return find(w, QStringLiteral("ComPort(%1)").arg(n));
    }

    TestFolder folder;
    // prompt records the messages raised while the test runs, and the OK tests expect that list to
    // stay empty.
    ScriptedPrompt prompt;
};

} // namespace

TEST_F(ConfigDialogTest, ShowsItsTabsFramesAndOptions)
{
    frmConfigScrn dlg;
    EXPECT_EQ(dlg.objectName(), QStringLiteral("frmConfigScrn"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Optionen"));
    test::expectDialogFrame(&dlg, true);
    EXPECT_TRUE(WindowRegistry::instance().isLoaded(QStringLiteral("frmConfigScrn")));
    auto* tabs = find<QTabWidget>(dlg, QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("S&erielle Schnittstelle"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("&Weitere Einstellungen"));
    EXPECT_EQ(tabs->currentIndex(), 0);

    QStringList frames;
    for (auto* f : dlg.findChildren<QGroupBox*>())
        frames << f->title();
    frames.sort();
    QStringList expected{QStringLiteral("&Bits/Sekunde"),
                         QStringLiteral("&Datenbits"),
                         QStringLiteral("&Stoppbits"),
                         QStringLiteral("&Parität"),
                         QStringLiteral("&COM-Anschluss"),
                         QStringLiteral("Pr&otokoll"),
                         QStringLiteral("&Statuszeile"),
                         QStringLiteral("Beim St&art von Zerin folgende Betriebsebene öffnen"),
                         QStringLiteral("BE7 &Code-Stellen Voreinstellung")};
    expected.sort();
    EXPECT_EQ(frames.join(u'|').toStdString(), expected.join(u'|').toStdString());

    // The port options are the only serial options that can be chosen.
    const QList<std::pair<int, const char*>> ports = {
        {99, "Virtuell"}, {0, "Kein"}, {1, "COM1"}, {7, "COM7"}};
    for (const auto& [n, caption] : ports) {
        EXPECT_EQ(port(dlg, n)->text(), QString::fromLatin1(caption));
        EXPECT_TRUE(port(dlg, n)->isEnabled());
    }
    // These baud, data, stop, parity and flow options are shown but disabled, so of the serial
    // values only the port can be changed in the dialog.
    for (const char* name : {"Baud3", "Baud6", "Baud12", "Baud24", "Baud48", "Baud96", "Data7",
                             "Data8", "Stop1", "Stop2", "NoParity", "OddParity", "EvenParity",
                             "NoFlow", "XonFlow", "RTSFlow", "BothFlow"})
        EXPECT_FALSE(find(dlg, QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_EQ(find(dlg, QStringLiteral("BothFlow"))->text(), QStringLiteral("Xon/RTS"));
    EXPECT_EQ(find(dlg, QStringLiteral("optStartBE(0)"))->text(), QStringLiteral("&keine"));
    EXPECT_EQ(find(dlg, QStringLiteral("optStartBE(7)"))->text(), QStringLiteral("Zerin &7"));
    EXPECT_EQ(find(dlg, QStringLiteral("optCodeStellen(3)"))->text(), QStringLiteral("12 "));
    EXPECT_EQ(find<QCheckBox>(dlg, QStringLiteral("chkBalancierungsleiste"))->text(),
              QStringLiteral("&Balancierung in Statuszeile"));
    auto* cancel = find<QPushButton>(dlg, QStringLiteral("CancelButton"));
    EXPECT_EQ(cancel->text(), QStringLiteral("&Abbrechen"));
    // Cancel, not OK, is the default button, so Return rejects the dialog (see
    // CancelEnterAndEscStoreNothing).
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_EQ(find<QPushButton>(dlg, QStringLiteral("OKButton"))->text(), QStringLiteral("&OK"));
}

TEST_F(ConfigDialogTest, LoadSelectsTheCurrentValuesAndRecordsThem)
{
    gvarPort = QStringLiteral("3");
    gstrBaud = QStringLiteral("4800");
    gstrParity = QStringLiteral("e");
    gstrData = QStringLiteral("7");
    gstrStop = QStringLiteral("2");
    gvarShake = 3;
    gblnBalancierungsleiste = false;
    setIni(QStringLiteral("CodeStellen"), QStringLiteral("1"));
    setIni(QStringLiteral("StartBE"), QStringLiteral("2.5"));
    frmConfigScrn dlg;
    // Loading checks the option that matches each stored value: parity "e" matches EvenParity
    // regardless of case, flow 3 is Xon/RTS, and a StartBE of "2.5" still selects option 2.
    for (const char* name : {"ComPort(3)", "Baud48", "EvenParity", "Data7", "Stop2", "BothFlow",
                             "optCodeStellen(1)", "optStartBE(2)"})
        EXPECT_TRUE(find(dlg, QString::fromLatin1(name))->isChecked()) << name;
    EXPECT_FALSE(find<QCheckBox>(dlg, QStringLiteral("chkBalancierungsleiste"))->isChecked());
    // Loading also records the values as pending: the port text "3" becomes the integer 3, and
    // parity is upper-cased to "E".
    EXPECT_EQ(gvarPortNeu, QVariant(3));
    EXPECT_EQ(gstrBaudNeu, QStringLiteral("4800"));
    EXPECT_EQ(gstrParityNeu, QStringLiteral("E"));
    EXPECT_EQ(gstrDataNeu, QStringLiteral("7"));
    EXPECT_EQ(gstrStopNeu, QStringLiteral("2"));
    EXPECT_EQ(gvarShakeNeu, QVariant(3));
    EXPECT_EQ(glngCodeStellen, 1);
}

TEST_F(ConfigDialogTest, OkStoresEverySettingAndTakesItOver)
{
    // The stub registers itself as gfrmMain, so the menu-state call that OK makes is counted in
    // menuUpdates.
    StubMainWindow mainWindow;
    frmConfigScrn dlg;
    find<QCheckBox>(dlg, QStringLiteral("chkBalancierungsleiste"))->setChecked(false);
    port(dlg, 3)->click();
    find(dlg, QStringLiteral("optStartBE(5)"))->click();
    find(dlg, QStringLiteral("optCodeStellen(1)"))->click();
    find<QPushButton>(dlg, QStringLiteral("OKButton"))->click();

    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ini(QStringLiteral("Balancierungsleiste")), QStringLiteral("0"));
    EXPECT_FALSE(gblnBalancierungsleiste);
    // The serial values come back exactly as the fixture set them, because their options are
    // disabled. Port, start level, code digits and the status-bar flag take the clicked values,
    // with the unchecked flag stored as "0".
    EXPECT_EQ(ini(QStringLiteral("Baud")), QStringLiteral("9600"));
    EXPECT_EQ(ini(QStringLiteral("Parity")), QStringLiteral("N"));
    EXPECT_EQ(ini(QStringLiteral("Data")), QStringLiteral("8"));
    EXPECT_EQ(ini(QStringLiteral("Stop")), QStringLiteral("1"));
    EXPECT_EQ(ini(QStringLiteral("Shake")), QStringLiteral("1"));
    EXPECT_EQ(ini(QStringLiteral("Port")), QStringLiteral("3"));
    EXPECT_EQ(gvarPort, QVariant(3));
    EXPECT_EQ(ini(QStringLiteral("StartBE")), QStringLiteral("5"));
    EXPECT_EQ(ini(QStringLiteral("CodeStellen")), QStringLiteral("1"));
    EXPECT_EQ(glngCodeStellen, 1);
    // OK updates the main window's menu state exactly once and raises no message.
    EXPECT_EQ(mainWindow.menuUpdates, 1);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(ConfigDialogTest, OutOfRangeStartLevelAndCodeDigitsAreRepaired)
{
    struct Case
    {
        const char* startBE;
        const char* codeStellen;
        const char* startChecked;
        qint32 codeRead;
    };
    // Start levels 9, -1 and "abc" match no option and select option 0. Code digits 0, 4 and ""
    // select the default 3, yet glngCodeStellen keeps 0, 4 or 0 until OK writes "0" and "3".
    const Case cases[] = {{"9", "0", "optStartBE(0)", 0},
                          {"-1", "4", "optStartBE(0)", 4},
                          {"abc", "", "optStartBE(0)", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startBE);
        setIni(QStringLiteral("StartBE"), QString::fromLatin1(c.startBE));
        setIni(QStringLiteral("CodeStellen"), QString::fromLatin1(c.codeStellen));
        frmConfigScrn dlg;
        EXPECT_TRUE(find(dlg, QString::fromLatin1(c.startChecked))->isChecked());
        EXPECT_TRUE(find(dlg, QStringLiteral("optCodeStellen(3)"))->isChecked());
        EXPECT_EQ(glngCodeStellen, c.codeRead); // kept as read until OK
        // OKButton_Click is called directly, so OK's handling runs without the dialog being shown.
        dlg.OKButton_Click();
        EXPECT_EQ(ini(QStringLiteral("StartBE")), QStringLiteral("0"));
        EXPECT_EQ(ini(QStringLiteral("CodeStellen")), QStringLiteral("3"));
        EXPECT_EQ(glngCodeStellen, 3);
    }
}

TEST_F(ConfigDialogTest, AStoredValueThatMatchesNoOptionIsKept)
{
    // A hand-edited file: values the options do not offer, and stale pending
    // values from an earlier opening.
    gvarPort = QStringLiteral("12");
    gstrBaud = QStringLiteral("14400");
    gstrParity = QStringLiteral("M");
    gstrData = QStringLiteral("6");
    gstrStop = QStringLiteral("1.5");
    gvarShake = QStringLiteral("7");
    // These stale pending values must not survive: loading replaces them from the current globals,
    // since OK then writes 14400, M, 6, 1.5, 7 and 12.
    gvarPortNeu = 5;
    gstrBaudNeu = QStringLiteral("300");
    gstrParityNeu = QStringLiteral("E");
    gstrDataNeu = QStringLiteral("7");
    gstrStopNeu = QStringLiteral("2");
    gvarShakeNeu = 2;
    setIni(QStringLiteral("Port"), QStringLiteral("12"));

    frmConfigScrn dlg;
    for (const QString& frame : {QStringLiteral("&Bits/Sekunde"), QStringLiteral("&Parität"),
                                 QStringLiteral("&Datenbits"), QStringLiteral("&Stoppbits"),
                                 QStringLiteral("Pr&otokoll"), QStringLiteral("&COM-Anschluss")}) {
        // Every radio button in these six frames stays unchecked, because the stored value matches
        // none of them.
        for (auto* f : dlg.findChildren<QGroupBox*>()) {
            if (f->title() != frame)
                continue;
            for (auto* b : f->findChildren<QRadioButton*>())
                EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        }
    }
    // OK writes the unmatched values back as they were, not a default and not the stale pending
    // values.
    dlg.OKButton_Click();
    EXPECT_EQ(ini(QStringLiteral("Baud")), QStringLiteral("14400"));
    EXPECT_EQ(ini(QStringLiteral("Parity")), QStringLiteral("M"));
    EXPECT_EQ(ini(QStringLiteral("Data")), QStringLiteral("6"));
    EXPECT_EQ(ini(QStringLiteral("Stop")), QStringLiteral("1.5"));
    EXPECT_EQ(ini(QStringLiteral("Shake")), QStringLiteral("7"));
    EXPECT_EQ(ini(QStringLiteral("Port")), QStringLiteral("12"));
    EXPECT_EQ(gstrBaud, QStringLiteral("14400"));
    EXPECT_EQ(textOf(gvarPort), QStringLiteral("12"));
}

TEST_F(ConfigDialogTest, CancelEnterAndEscStoreNothing)
{
    // A value of 0 for how clicks Cancel, 1 presses Return and 2 presses Escape. All three end in
    // a rejection.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        frmConfigScrn dlg;
        dlg.show();
        find<QCheckBox>(dlg, QStringLiteral("chkBalancierungsleiste"))->setChecked(false);
        port(dlg, 5)->click();
        find(dlg, QStringLiteral("optStartBE(7)"))->click();
        if (how == 0) {
            find<QPushButton>(dlg, QStringLiteral("CancelButton"))->click();
        } else {
            // The key goes to the focused child if there is one, so the dialog's default-button
            // and Escape handling receive it as they would receive a typed key.
            QWidget* target = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
            QTest::keyClick(target, how == 1 ? Qt::Key_Return : Qt::Key_Escape);
        }
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
        // The INI and the live globals keep the fixture's port, start level and status-bar flag,
        // although clicking port 5 already set the pending port.
        EXPECT_EQ(ini(QStringLiteral("Port")), QStringLiteral("1"));
        EXPECT_EQ(ini(QStringLiteral("StartBE")), QStringLiteral("2"));
        EXPECT_EQ(ini(QStringLiteral("Balancierungsleiste")), QStringLiteral("-1"));
        EXPECT_EQ(gvarPort, QVariant(QStringLiteral("1")));
        EXPECT_TRUE(gblnBalancierungsleiste);
        // The pending port stays recorded until the next load.
        EXPECT_EQ(gvarPortNeu, QVariant(5));
    }
}

TEST_F(ConfigDialogTest, PortOptionsOffThePortExplainThemselves)
{
    frmConfigScrn dlg;
    // The dialog holds one clsTooltip as a child, which is found here by its type.
    auto* tip = dlg.findChild<clsTooltip*>();
    ASSERT_NE(tip, nullptr);
    // Only Kein and Virtuell get tools. Kein is Tool1 and Virtuell Tool2, and these running names
    // stay until a mouse move sets their real text.
    EXPECT_EQ(tip->ToolCount(), 2);
    EXPECT_EQ(tip->MaxTipWidth(), 500);
    EXPECT_EQ(tip->DelayTime(clsTooltip::TTDT_AUTOPOP), 20000);
    EXPECT_EQ(tip->ToolText(port(dlg, 0)), QStringLiteral("Tool1"));
    EXPECT_EQ(tip->ToolText(port(dlg, 99)), QStringLiteral("Tool2"));

    // A mouse move over each of the three port options fills in the explanations for ports 0 and
    // 99. Port 1 has no tool, so its text stays empty.
    for (int n : {0, 99, 1}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), port(dlg, n)->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(port(dlg, n), &move);
    }
    EXPECT_EQ(
        tip->ToolText(port(dlg, 0)),
        QStringLiteral("Diese Option deaktiviert die Ausgabe auf eine serielle Schnittstelle"));
    EXPECT_EQ(
        tip->ToolText(port(dlg, 99)),
        QStringLiteral("Diese Option ermöglicht eine ausschließlich virtuelle Übertragung von "
                       "Informationen über die Benutzeroberflächen der Betriebsebenen.\r\n"
                       "Es erfolgt keine physikalische Übertragung mehr auf die Schnittstellen.\r\n"
                       "Es erfolgt kein Hinweis mehr einen COM-Anschluss einzustellen."));
    EXPECT_EQ(tip->ToolText(port(dlg, 1)), QString());
}

namespace {

// The dialog with the sender of the main window on a fake port.
class ConfigDialogWithSender : public ConfigDialogTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the globals and the INI are in place before the sender is
        // built.
        ConfigDialogTest::SetUp();
        port = new FakeSerialPort;
        // The sender gets no parent and the fake port. The assert checks that building it makes it
        // SerialSender::current().
        sender = std::make_unique<SerialSender>(nullptr, port);
        ASSERT_EQ(SerialSender::current(), sender.get());
    }
    // Clicks port option n and runs OK in a fresh dialog, which loads the globals and the INI as
    // they stand at that moment.
    void choosePortAndOk(int n)
    {
        frmConfigScrn dlg;
        find(dlg, QStringLiteral("ComPort(%1)").arg(n))->click();
        dlg.OKButton_Click();
    }

    FakeSerialPort* port = nullptr;
    std::unique_ptr<SerialSender> sender;
};

} // namespace

TEST_F(ConfigDialogWithSender, OkAppliesTheSettingsAtOnce)
{
    gvarShake = QStringLiteral("2");
    frmConfigScrn dlg;
    dlg.OKButton_Click();
    // OK applies the settings to the port even while the port is closed: baud, parity, data and
    // stop are joined by commas, and handshaking is taken from gvarShake "2".
    EXPECT_EQ(port->settings(), QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(port->handshaking(), 2);
}

TEST_F(ConfigDialogWithSender, APortChosenWhileIdleOpensAtTheNextStart)
{
    choosePortAndOk(3);
    // Choosing a port while the sender is stopped only stores it. SendStart later opens it on port
    // 3.
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(ini(QStringLiteral("Port")), QStringLiteral("3"));
    sender->SendStart();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->commPort(), 3);
}

TEST_F(ConfigDialogWithSender, KeinOrVirtuellClosesARunningPortForGood)
{
    // 0 is Kein and 99 is Virtuell. Each pass starts on port 1 first, so there is a running port
    // to close.
    for (int off : {0, 99}) {
        SCOPED_TRACE(off);
        setIni(QStringLiteral("Port"), QStringLiteral("1"));
        gvarPort = QStringLiteral("1");
        sender->SendStart();
        ASSERT_TRUE(port->isOpen());
        choosePortAndOk(off);
        EXPECT_FALSE(port->isOpen());
        // The sender keeps running with the port closed, and a later stop and start leaves the
        // port closed, with Port stored as 0 or 99.
        EXPECT_TRUE(sender->isRunning());
        EXPECT_EQ(ini(QStringLiteral("Port")), QString::number(off));
        sender->SendStop();
        sender->SendStart();
        EXPECT_FALSE(port->isOpen());
    }
}

TEST_F(ConfigDialogWithSender, TheCurrentPortIsLeftAlone)
{
    sender->SendStart();
    // opens counts how often the fake port is opened. Choosing the port already in use keeps that
    // count at 1.
    ASSERT_EQ(port->opens, 1);
    choosePortAndOk(1);
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->opens, 1);
}

TEST_F(ConfigDialogWithSender, AnotherPortWhileSendingIsOpenedAtOnce)
{
    sender->SendStart();
    choosePortAndOk(4);
    EXPECT_TRUE(port->isOpen());
    // A second open, on port 4, shows that a running port is switched at OK and not at the next
    // start.
    EXPECT_EQ(port->opens, 2);
    EXPECT_EQ(port->commPort(), 4);
}

// This test runs without the fixture. COM1 is routed to the pty's slave, so SendStart really opens
// it, while the Device3 key points COM3 at a path that does not exist.
TEST(ConfigDialogOnALine, AnotherPortThatCannotBeOpenedSwitchesOutputOff)
{
    WindowRegistry::instance().clear();
    TestFolder folder;
    ScriptedPrompt prompt;
    PtyPair pty;
    sendToDeviceAsCom1(pty.slavePath());
    WriteIni(iniFilePath(), gstrComputerName, QStringLiteral("Device3"),
             QStringLiteral("/nonexistent/zerin-tty"));
    gvarPort = QStringLiteral("1");
    SerialSender sender;
    sender.SendStart();
    ASSERT_TRUE(sender.PortOpen());

    frmConfigScrn dlg;
    dlg.findChild<QRadioButton*>(QStringLiteral("ComPort(3)"))->click();
    // OK tries to open COM3 at once and fails. It then switches serial output off, raises one
    // error naming the port and its device path, and stores port 0.
    dlg.OKButton_Click();
    EXPECT_FALSE(sender.PortOpen());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Fehler: Gerät nicht verfügbar: COM3 (/nonexistent/zerin-tty)\r\n"
                             "Die Ausgabe auf den seriellen Anschluss wurde deaktiviert!"));
    EXPECT_EQ(ReadIni(iniFilePath(), gstrComputerName, QStringLiteral("Port")),
              QStringLiteral("0"));
    // The registry is cleared here because this test has no TearDown.
    WindowRegistry::instance().clear();
}

TEST_F(ConfigDialogTest, GrabsForALook)
{
    // Only when asked for: ZERIN_GRAB_DIR names the folder for the pictures.
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    // Without ZERIN_GRAB_DIR the test is skipped, so normal runs write no files.
    if (dir.isEmpty())
        GTEST_SKIP() << "ZERIN_GRAB_DIR not set";
    QDir().mkpath(dir);
    frmConfigScrn dlg;
    dlg.show();
    // The short wait lets the shown dialog lay itself out and paint before grab captures each tab.
    QTest::qWait(50);
    auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    EXPECT_TRUE(dlg.grab().save(dir + QStringLiteral("/frmConfigScrn.png")));
    tabs->setCurrentIndex(1);
    QTest::qWait(50);
    EXPECT_TRUE(dlg.grab().save(dir + QStringLiteral("/frmConfigScrn-2.png")));
}
