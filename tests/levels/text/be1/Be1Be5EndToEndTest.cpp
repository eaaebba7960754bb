// BE 1 and BE 5 from the main window, through the real windows: the menu
// items open them, their runs drive the main window's sender exactly while
// they run, BE 1 exists once, and while the BE 1 timer is switched on neither
// BE 1 nor the program closes.
#include "Database.h"
#include "Globals.h"
#include "LevelWindow.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "SerialSender.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "Zerin.h"
#include "frmBalance1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

using namespace zerin;

namespace {

class StandInTimer final : public QWidget, public IBalanceTimer
{
public:
    StandInTimer() { registerWindow(this, QStringLiteral("frmBalanceTimer")); }
    bool isSwitchedOn() const override { return switchedOn; }
    bool switchedOn = false;
};

class Be1Be5EndToEnd : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        gblnTimerBE1Aktiv = false;
        test::useSerialPortZero();
        registerTextWindows();
    }

    static qint32 addDatei(const QString& name, const QStringList& terms, const char* be)
    {
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor, BE) "
                                              "VALUES ('%1', 0, 16775867, %2)")
                                   .arg(name, QString::fromLatin1(be))));
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(DateiNr) FROM Datei"));
        const qint32 nr = rs ? qint32(rs->value(0).toLongLong()) : 0;
        for (const QString& term : terms)
            EXPECT_TRUE(ExecuteSQL(
                QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('%1', %2)")
                    .arg(term)
                    .arg(nr)));
        return nr;
    }
};

TEST_F(Be1Be5EndToEnd, Be1TickerAndBe5FieldRunFromTheMainWindow)
{
    addDatei(QStringLiteral("SONNE"), {QStringLiteral("LICHT"), QStringLiteral("WIND")}, "NULL");
    addDatei(QStringLiteral("ENTSWITCHEN"),
             {QStringLiteral("OPTIMALSTES ENTSWITCHEN"), QStringLiteral("IN ALLEN DIMENSIONEN")},
             "5");

    // --- BE 1, maximised, with the shared object.
    QPointer<QWidget> be1 = openFromMenu("Balancieren1", "frmBalance1");
    ASSERT_FALSE(be1.isNull());
    EXPECT_TRUE(frameOf(be1)->isMaximized());
    EXPECT_EQ(window->activeChild(), be1.data());
    EXPECT_EQ(be1->windowTitle(), QStringLiteral("BE 1   SONNE"));
    auto* level = dynamic_cast<ILevelWindow*>(be1.data());
    ASSERT_NE(level, nullptr);

    QTest::mouseClick(child<QRadioButton>(be1, "Option2"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(be1, "Command1"), Qt::LeftButton);
    EXPECT_EQ(level->Startflag(), 1);
    EXPECT_TRUE(window->sender().isRunning());
    auto* kontrolle = child<QLabel>(be1, "Kontrolle");
    EXPECT_TRUE(
        QTest::qWaitFor([kontrolle] { return kontrolle->text().startsWith(u'L'); }, kGenerous));
    // "LICHT WIND " and its closing blank: a pass of 12 ticks.
    auto* counter = child<QLineEdit>(be1, "Counter");
    EXPECT_TRUE(
        QTest::qWaitFor([counter] { return counter->text() == QLatin1String("1"); }, kGenerous));
    EXPECT_TRUE(window->sender().isRunning());

    // A second "BE 1" brings the same window forward.
    openFromMenu("Balancieren1", "frmBalance1");
    EXPECT_EQ(WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance1")).size(), 1);

    QTest::mouseClick(child<QPushButton>(be1, "Command2"), Qt::LeftButton);
    EXPECT_EQ(level->Startflag(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->sender().isRunning(); }, kGenerous));
    EXPECT_TRUE(QTest::qWaitFor([kontrolle] { return kontrolle->text().isEmpty(); }, kGenerous));

    // --- BE 5 beside it, over its own object.
    QPointer<QWidget> be5 = openFromMenu("Balancieren5", "frmBalance5");
    ASSERT_FALSE(be5.isNull());
    EXPECT_TRUE(frameOf(be5)->isMaximized());
    EXPECT_EQ(be5->windowTitle(), QStringLiteral("BE 5   ENTSWITCHEN   Entswitchen"));
    EXPECT_EQ(test::listTexts(child<QTreeWidget>(be5, "lvwDatei")),
              QStringList{QStringLiteral("ENTSWITCHEN")});
    QTest::mouseClick(child<QPushButton>(be5, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(window->sender().isRunning());
    auto* field = child<QPlainTextEdit>(be5, "BALANCIERUNGS_FELD");
    EXPECT_TRUE(QTest::qWaitFor(
        [field] {
            return field->toPlainText() ==
                   QStringLiteral("OPTIMALSTES ENTSWITCHEN\nIN ALLEN DIMENSIONEN\n");
        },
        kGenerous))
        << field->toPlainText().toStdString();
    // BE 1's idle ticks do not stop the sender while BE 5 runs.
    QTest::qWait(400);
    EXPECT_TRUE(window->sender().isRunning());
    QTest::mouseClick(child<QPushButton>(be5, "Command2"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->sender().isRunning(); }, kGenerous));
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();

    // --- While the BE 1 timer is on, the program does not close.
    {
        StandInTimer timer;
        timer.switchedOn = true;
        EXPECT_FALSE(window->close());
        EXPECT_FALSE(be1.isNull());
        EXPECT_FALSE(be5.isNull());
        // Nor does BE 1 through its window's close box.
        EXPECT_FALSE(frameOf(be1)->close());
        EXPECT_TRUE(be1->isVisible());
        ASSERT_EQ(prompt.messages().size(), 2u);
        for (const MsgRequest& m : prompt.messages())
            EXPECT_EQ(m.text, QStringLiteral("Sie müssen erst den Timer BE 1 deaktivieren!"));
        timer.switchedOn = false;
    }
    // Switched off (or gone): BE 1 closes like any window.
    frameOf(be1)->close();
    EXPECT_TRUE(QTest::qWaitFor([&be1] { return be1.isNull() || !be1->isVisible(); }, kGenerous));
    EXPECT_EQ(prompt.messages().size(), 2u) << prompt.texts().join(u'|').toStdString();
}

TEST_F(Be1Be5EndToEnd, ClosingRunningWindowsEndsTheirRunsAndTheLastEndStopsTheSender)
{
    addDatei(QStringLiteral("SONNE"), {QStringLiteral("LICHT"), QStringLiteral("WIND")}, "NULL");
    addDatei(QStringLiteral("ENTSWITCHEN"), {QStringLiteral("OPTIMALSTES ENTSWITCHEN")}, "5");
    QPointer<QWidget> be1 = openFromMenu("Balancieren1", "frmBalance1");
    ASSERT_FALSE(be1.isNull());
    QTest::mouseClick(child<QRadioButton>(be1, "Option2"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(be1, "Command1"), Qt::LeftButton);
    QPointer<QWidget> be5 = openFromMenu("Balancieren5", "frmBalance5");
    ASSERT_FALSE(be5.isNull());
    QTest::mouseClick(child<QPushButton>(be5, "Command1"), Qt::LeftButton);
    ASSERT_EQ(dynamic_cast<ILevelWindow*>(be1.data())->Startflag(), 1);
    ASSERT_EQ(dynamic_cast<ILevelWindow*>(be5.data())->Startflag(), 1);
    EXPECT_TRUE(window->sender().isRunning());

    // BE 1 closed in the middle of its run: BE 5 still runs.
    ASSERT_TRUE(frameOf(be1)->close());
    EXPECT_TRUE(QTest::qWaitFor([&be1] { return be1.isNull(); }, kGenerous));
    EXPECT_TRUE(window->sender().isRunning());
    QTest::qWait(400);
    EXPECT_TRUE(window->sender().isRunning());

    // The program closed while BE 5 runs: its unloading ends the last run.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->sender().isRunning());
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
}

// The ticker takes one whole character per tick: a character outside the
// Basic Multilingual Plane, a letter with a combining accent, a flag and an
// emoji joined of several are each shown and counted as one, and the label
// keeps the 80 newest whole characters of a long term.
TEST_F(Be1Be5EndToEnd, TheTickerStepsByWholeCharacters)
{
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");                 // U+1F600
    const QString accent = QString::fromUtf8("E\xCC\x81");                      // E + U+0301
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"); // DE
    const QString family = QString::fromUtf8(
        "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString longTerm = grin.repeated(85);
    const struct
    {
        QString term;
        QStringList labels; // after each tick of one pass, the closing blank's tick included
    } cases[] = {
        {u'A' + grin + u'B', {"A", "A" + grin, "A" + grin + "B", ""}},
        {accent + u'X', {accent, accent + "X", ""}},
        {flag + u'!', {flag, flag + "!", ""}},
        {family + u'X', {family, family + "X", ""}},
    };
    QStringList terms;
    for (const auto& c : cases)
        terms << c.term;
    addDatei(QStringLiteral("ZEICHEN"), terms + QStringList{longTerm}, "NULL");

    QPointer<QWidget> be1 = openFromMenu("Balancieren1", "frmBalance1");
    ASSERT_FALSE(be1.isNull());
    auto* w = dynamic_cast<frmBalance1*>(be1.data());
    ASSERT_NE(w, nullptr);
    w->ticker().tickerTimer().setEnabled(false); // the test steps the ticker
    auto* list = child<QTreeWidget>(be1, "lvwDateiBegriffe");
    auto* kontrolle = child<QLabel>(be1, "Kontrolle");
    auto* zeichen = child<QLineEdit>(be1, "Zeichen");
    auto* counter = child<QLineEdit>(be1, "Counter");
    QTest::mouseClick(child<QPushButton>(be1, "Command1"), Qt::LeftButton);
    ASSERT_EQ(w->Startflag(), 1);

    const auto clickTerm = [&](int row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    };
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.term.toStdString());
        clickTerm(row);
        ASSERT_EQ(w->ticker().strSendText(), c.term);
        QStringList shown;
        for (int tick = 0; tick < c.labels.size(); ++tick) {
            w->ticker().onTickerTick();
            shown << kontrolle->text();
        }
        EXPECT_EQ(shown, c.labels);
        // Every character and the closing blank, one pass.
        EXPECT_EQ(zeichen->text(), QString::number(c.labels.size()));
        EXPECT_EQ(counter->text(), QStringLiteral("1"));
    }

    // A term longer than the label: its 80 newest characters, none of them cut.
    clickTerm(int(std::size(cases)));
    for (int tick = 0; tick < 85; ++tick)
        w->ticker().onTickerTick();
    EXPECT_EQ(kontrolle->text(), grin.repeated(80));
    EXPECT_EQ(zeichen->text(), QStringLiteral("85"));
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
}

} // namespace
