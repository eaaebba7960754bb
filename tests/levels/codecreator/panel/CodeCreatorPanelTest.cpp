// The code creator's panel: the codes of both sources and of the drawn
// Code 3, the linked codes under each power, the digit count, the draw,
// "Kopieren" into the analysis list, trim, clear and "Reset".
#include "CodeCreatorPanel.h"

#include "AnalysisPanel.h"
#include "CodeCreator.h"
#include "Globals.h"
#include "ListTexts.h"
#include "ScriptedPrompt.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;

namespace {

// A panel with its analysis list; the drawn digits come from a fixed script.
class CodeCreatorPanelTest : public ::testing::Test
{
protected:
    // The global digit setting is saved first and changed before InitCodeStellen reads it, so
    // every test here starts at 7 digits. TearDown puts the saved value back for the tests that
    // follow.
    void SetUp() override
    {
        m_savedSetting = glngCodeStellen;
        glngCodeStellen = 1; // 7 digits
        host = std::make_unique<QWidget>();
        // Both panels are children of host, so destroying host through the unique_ptr also deletes
        // them, along with any panel a test adds later.
        analysis = new AnalysisPanel(nullptr, {}, host.get());
        panel = new CodeCreatorPanel(host.get());
        // The analysis list is joined before any "Kopieren" click, because the copy tests read
        // their items from it.
        panel->setAnalysis(analysis);
        panel->InitCodeStellen();
        panel->startState();
        // With this script a draw shows Code 3 as 1234567, the value the expected codes below are
        // built on.
        drawDigits(QStringLiteral("1234567"));
    }
    // The global is restored here because it outlives the fixture and other suites read it.
    void TearDown() override { glngCodeStellen = m_savedSetting; }

    // The next draws give these digits, in turn, from the first again.
    void drawDigits(const QString& digits)
    {
        // The counter sits in a shared_ptr so every copy of the lambda kept by the panel moves one
        // shared position. The modulo wraps it: with "1234567" the eighth digit is 1 again, and
        // with "0" every digit is 0.
        auto next = std::make_shared<int>(0);
        panel->setDigitSource([digits, next] {
            const int d = digits.at(*next % digits.size()).digitValue();
            ++*next;
            return d;
        });
    }
    // The first click starts the draw and the second stops it and fixes Code 3. No timer tick is
    // needed in between, because the digits come from the script when the draw stops.
    void draw()
    {
        button("StartStopp")->click();
        button("StartStopp")->click();
    }
    // findChild gives null when no child carries the name.
    QPushButton* button(const char* name) const
    {
        return panel->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // "<missing>" stands in for an absent label, so a wrong name fails the comparison instead of
    // touching a null pointer.
    QString caption(const char* name) const
    {
        auto* l = panel->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing>");
    }
    QRadioButton* option(const QString& name) const
    {
        return panel->findChild<QRadioButton*>(name);
    }
    void type(const char* box, const QString& text) const
    {
        // As typed: the box's own change signal runs the computation.
        panel->findChild<QPlainTextEdit*>(QString::fromLatin1(box))->setPlainText(text);
    }
    // The linked codes as shown: Beta, Omega, cause, Alpha and their powers.
    QStringList linked() const
    {
        QStringList out;
        // The names are read in this fixed order, so two lists are equal only when each label
        // matches the one in the same place.
        for (const char* name :
             {"Code1", "Code2", "Code3", "lbl_VQ1", "lbl_VQ2", "lbl_VQ3", "lbl_VQU1", "lbl_VQU2",
              "lbl_Ursache", "lbl_Ausgleich", "lbl_P12", "lbl_AP", "lbl_BP", "lbl_OP"})
            out << caption(name);
        return out;
    }

    test::ScriptedPrompt prompt;
    std::unique_ptr<QWidget> host;
    AnalysisPanel* analysis = nullptr;
    CodeCreatorPanel* panel = nullptr;

private:
    // The 3 is only a default; SetUp overwrites it before TearDown can use it.
    qint32 m_savedSetting = 3;
};

TEST_F(CodeCreatorPanelTest, SevenDigitsTextsAAndBWithCode3UnderEachPower)
{
    type("Quelle1", QStringLiteral("a"));
    type("Quelle2", QStringLiteral("b"));
    draw();
    // Every code caption carries two trailing blanks, so the comparisons include them.
    EXPECT_EQ(caption("Code1"), QStringLiteral("9051  "));
    EXPECT_EQ(caption("Code2"), QStringLiteral("2940  "));
    EXPECT_EQ(caption("Code3"), QStringLiteral("1234567  "));
    struct Row
    {
        int power;
        const char *beta, *omega, *cause, *alpha;
    };
    // Each row gives the four linked codes for one power. Alpha makes up the cause to a power of
    // ten: 1121417 + 8878583 = 10000000, and at power 0, 862716 + 137284 = 1000000.
    const Row rows[] = {
        {0, "115272", "5438263", "862716", "137284"},
        {1, "1272117", "8741394", "1121417", "8878583"},
        {2, "9312789", "1212711", "8497319", "1502681"},
        {7, "4567179", "1510134", "8624849", "1375151"},
    };
    for (const Row& r : rows) {
        // Clicking a power option is enough to recompute; no new draw happens between rows.
        option(QStringLiteral("optPotenz(%1)").arg(r.power))->click();
        const QString p = QStringLiteral("Potenz %1").arg(r.power);
        EXPECT_EQ(caption("lbl_VQU1"), QString::fromLatin1(r.beta) + "  ") << r.power;
        EXPECT_EQ(caption("lbl_VQU2"), QString::fromLatin1(r.omega) + "  ") << r.power;
        EXPECT_EQ(caption("lbl_Ursache"), QString::fromLatin1(r.cause) + "  ") << r.power;
        EXPECT_EQ(caption("lbl_Ausgleich"), QString::fromLatin1(r.alpha) + "  ") << r.power;
        for (const char* power : {"lbl_P12", "lbl_AP", "lbl_BP", "lbl_OP"})
            EXPECT_EQ(caption(power), p) << power;
        // The three source codes stay the same whichever power is chosen; only the linked codes
        // change.
        EXPECT_EQ(caption("lbl_VQ1"), QStringLiteral("9051  "));
        EXPECT_EQ(caption("lbl_VQ2"), QStringLiteral("2940  "));
        EXPECT_EQ(caption("lbl_VQ3"), QStringLiteral("1234567  "));
        // Exactly one of the eight power options may be checked after each click.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(option(QStringLiteral("optPotenz(%1)").arg(i))->isChecked(), i == r.power);
    }
}

// A power or a digit count chosen with the keyboard (arrow keys, Space), by
// an accessibility tool's toggle or by setting the button recomputes the
// codes as a mouse click does.
TEST_F(CodeCreatorPanelTest, EveryWayOfChoosingAnOptionRecomputesTheCodes)
{
    // Key clicks only reach a focused radio button in an active window, so the host is shown and
    // activated before any arrow or Space key.
    host->show();
    QApplication::setActiveWindow(host.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    type("Quelle1", QStringLiteral("a"));
    type("Quelle2", QStringLiteral("b"));
    draw();
    auto power = [this](int p) { return option(QStringLiteral("optPotenz(%1)").arg(p)); };
    // A failing ASSERT inside this lambda returns from the lambda only, so the test goes on and
    // reports the wrong codes as well.
    auto accessibleToggle = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    // The cases run in order and each one starts from the option the case before it left checked.
    // Right goes from 0 to 1, Left from 1 back to 0, Space on 7 while 0 is checked, then the
    // toggle moves to 2 and setChecked to 1.
    const struct
    {
        const char* means;
        int power;
        std::function<void()> choose;
        const char *beta, *cause;
    } cases[] = {
        {"Right arrow", 1,
         [&] {
             power(0)->setFocus();
             QTest::keyClick(power(0), Qt::Key_Right);
         },
         "1272117", "1121417"},
        {"Left arrow", 0,
         [&] {
             power(1)->setFocus();
             QTest::keyClick(power(1), Qt::Key_Left);
         },
         "115272", "862716"},
        {"Space", 7,
         [&] {
             power(7)->setFocus();
             QTest::keyClick(power(7), Qt::Key_Space);
         },
         "4567179", "8624849"},
        {"accessibility toggle", 2, [&] { accessibleToggle(power(2)); }, "9312789", "8497319"},
        {"setChecked", 1, [&] { power(1)->setChecked(true); }, "1272117", "1121417"},
    };
    for (const auto& c : cases) {
        c.choose();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(power(i)->isChecked(), i == c.power) << c.means << " " << i;
        EXPECT_EQ(caption("lbl_VQU1").toStdString(), std::string(c.beta) + "  ") << c.means;
        EXPECT_EQ(caption("lbl_Ursache").toStdString(), std::string(c.cause) + "  ") << c.means;
        EXPECT_EQ(caption("lbl_BP"), QStringLiteral("Potenz %1").arg(c.power)) << c.means;
    }

    // The digit count: 8 digits by the arrow key, 12 by the accessibility tool.
    const auto causeOf = [](qint32 setting) {
        CodeCreator reference;
        reference.InitCodeStellen(setting);
        reference.choosePower(1);
        reference.setQuelle1(QStringLiteral("a"));
        reference.setQuelle2(QStringLiteral("b"));
        return reference.labels().lbl_Ursache.toStdString();
    };
    option(QStringLiteral("optCodeStellen(1)"))->setFocus();
    // The arrow moves from the 7-digit option to the next one, setting 2, which is 8 digits.
    QTest::keyClick(option(QStringLiteral("optCodeStellen(1)")), Qt::Key_Right);
    EXPECT_TRUE(option(QStringLiteral("optCodeStellen(2)"))->isChecked());
    EXPECT_EQ(caption("lbl_Ursache").toStdString(), causeOf(2));
    accessibleToggle(option(QStringLiteral("optCodeStellen(3)")));
    EXPECT_TRUE(option(QStringLiteral("optCodeStellen(3)"))->isChecked());
    EXPECT_EQ(caption("lbl_Ursache").toStdString(), causeOf(3));
    // Without this check, two equal causes would let a count change with no recompute go
    // unnoticed.
    EXPECT_NE(causeOf(2), causeOf(3));
}

TEST_F(CodeCreatorPanelTest, BothEditOrdersShowTheSameCodes)
{
    // Source 1 last, after power 2 and the draw: the codes of power 2.
    option(QStringLiteral("optPotenz(2)"))->click();
    // The draw comes after the power choice, so the texts typed next are coded with power 2
    // already set.
    draw();
    type("Quelle2", QStringLiteral("b"));
    type("Quelle1", QStringLiteral("a"));
    const QStringList sourceOneLast = linked();
    EXPECT_EQ(caption("lbl_VQU1"), QStringLiteral("9312789  "));
    EXPECT_EQ(caption("lbl_VQU2"), QStringLiteral("1212711  "));
    EXPECT_EQ(caption("lbl_Ursache"), QStringLiteral("8497319  "));
    EXPECT_EQ(caption("lbl_Ausgleich"), QStringLiteral("1502681  "));

    // Source 2 last: the same.
    panel = new CodeCreatorPanel(host.get());
    panel->InitCodeStellen();
    drawDigits(QStringLiteral("1234567"));
    option(QStringLiteral("optPotenz(2)"))->click();
    draw();
    type("Quelle1", QStringLiteral("a"));
    type("Quelle2", QStringLiteral("b"));
    EXPECT_EQ(linked(), sourceOneLast);

    // Source 1 edited again after both: the same.
    type("Quelle1", QStringLiteral("ab"));
    type("Quelle1", QStringLiteral("a"));
    EXPECT_EQ(linked(), sourceOneLast);
}

TEST_F(CodeCreatorPanelTest, OneSourceOnlyShowsOnlyWhatItFeeds)
{
    // The draw comes first so Code 3 exists while each source is set alone.
    draw();
    // Source 2 alone: its code, the cause and its Alpha-Code; no Beta-Code.
    type("Quelle2", QStringLiteral("b"));
    EXPECT_EQ(caption("Code2"), QStringLiteral("2940  "));
    EXPECT_EQ(caption("lbl_VQU1").trimmed(), QString());
    EXPECT_EQ(caption("lbl_VQU2").trimmed(), QString());
    EXPECT_EQ(caption("lbl_BP"), QString());
    // The cause may have fewer than 7 digits (862716 at power 0), so the power of ten is built
    // from its own length. For 862716 that is 10^6, and 862716 + 137284 = 1000000.
    const QString cause = caption("lbl_Ursache").trimmed();
    const QString alpha = caption("lbl_Ausgleich").trimmed();
    ASSERT_FALSE(cause.isEmpty());
    ASSERT_LE(cause.size(), 7);
    qint64 tenToD = 1;
    for (int i = 0; i < cause.size(); ++i)
        tenToD *= 10;
    EXPECT_EQ(cause.toLongLong() + alpha.toLongLong(), tenToD);
    EXPECT_EQ(caption("lbl_P12"), QStringLiteral("Potenz 0"));
    EXPECT_EQ(caption("lbl_AP"), QStringLiteral("Potenz 0"));

    // Source 1 alone (source 2 emptied by typing): Code 1, and of the linked
    // codes only the Omega-Code, which Code 1 and Code 3 feed.
    type("Quelle2", QString());
    type("Quelle1", QStringLiteral("a"));
    EXPECT_EQ(caption("Code1"), QStringLiteral("9051  "));
    EXPECT_EQ(caption("Code2"), QStringLiteral("  "));
    for (const char* name :
         {"lbl_VQU1", "lbl_Ursache", "lbl_Ausgleich", "lbl_P12", "lbl_AP", "lbl_BP"})
        EXPECT_EQ(caption(name).trimmed(), QString()) << name;
    EXPECT_FALSE(caption("lbl_VQU2").trimmed().isEmpty());

    // Source 1 emptied by typing after both were set: no Beta or Omega of the
    // old text stays.
    type("Quelle2", QStringLiteral("b"));
    ASSERT_FALSE(caption("lbl_VQU2").trimmed().isEmpty());
    // After source 1 is emptied, Beta and Omega are compared untrimmed: they must be empty
    // strings, not the two trailing blanks of an empty code.
    type("Quelle1", QString());
    EXPECT_EQ(caption("lbl_VQU1"), QString());
    EXPECT_EQ(caption("lbl_VQU2"), QString());
    EXPECT_EQ(caption("lbl_OP"), QStringLiteral("Potenz 0")); // Code 3 is still there
}

TEST_F(CodeCreatorPanelTest, ANewDigitCountRecodesTheTextsAndKeepsCode3)
{
    type("Quelle1", QStringLiteral("abc"));
    draw();
    // The same text gives 141288 at 7 digits, 905129404422 at 12 and 14128422 at 8. Code 3 stays
    // 1234567 through both changes because no new draw happens.
    EXPECT_EQ(caption("Code1"), QStringLiteral("141288  "));
    EXPECT_TRUE(option(QStringLiteral("optCodeStellen(1)"))->isChecked());
    option(QStringLiteral("optCodeStellen(3)"))->click();
    EXPECT_EQ(panel->creator().intCodeStellen(), 12);
    EXPECT_EQ(caption("Code1"), QStringLiteral("905129404422  "));
    EXPECT_EQ(caption("Code3"), QStringLiteral("1234567  "));
    option(QStringLiteral("optCodeStellen(2)"))->click();
    EXPECT_EQ(caption("Code1"), QStringLiteral("14128422  "));
    EXPECT_FALSE(option(QStringLiteral("optCodeStellen(3)"))->isChecked());
}

TEST_F(CodeCreatorPanelTest, TheProgramsDigitSettingChoosesTheCount)
{
    struct Case
    {
        qint32 setting;
        int option;
        int digits;
    };
    // Settings 1, 2 and 3 give 7, 8 and 12 digits. The other values tried (0, 4, -1) all fall back
    // to option 2, that is 8 digits.
    const Case cases[] = {{1, 1, 7}, {2, 2, 8}, {3, 3, 12}, {0, 2, 8}, {4, 2, 8}, {-1, 2, 8}};
    for (const Case& c : cases) {
        glngCodeStellen = c.setting;
        // A parentless panel is built on the stack in each pass after the global is set, so its
        // InitCodeStellen reads that pass's setting. It is destroyed at the end of the pass.
        CodeCreatorPanel fresh;
        fresh.InitCodeStellen();
        EXPECT_EQ(fresh.creator().intCodeStellen(), c.digits) << c.setting;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(fresh.findChild<QRadioButton*>(QStringLiteral("optCodeStellen(%1)").arg(i))
                          ->isChecked(),
                      i == c.option)
                << c.setting;
    }
}

TEST_F(CodeCreatorPanelTest, TheDrawAnimatesAndShowsLeadingZerosAsANumber)
{
    QPushButton* startStopp = button("StartStopp");
    EXPECT_TRUE(startStopp->isCheckable());
    EXPECT_EQ(startStopp->text(), QStringLiteral("Start"));
    // 8 is the rest picture; the animation frames counted below run from 0 to 7.
    EXPECT_EQ(panel->shownPicture(), 8);
    EXPECT_EQ(panel->tAnimation().interval(), 0);

    drawDigits(QStringLiteral("0012345"));
    startStopp->click();
    EXPECT_EQ(startStopp->text(), QStringLiteral("Stopp"));
    // While a draw runs, the timer interval is 101 and Code 3 shows nothing until the stop.
    EXPECT_EQ(panel->tAnimation().interval(), 101);
    EXPECT_EQ(caption("Code3"), QString());
    QList<int> frames;
    // The ticks are called directly instead of waiting for the timer. Ten ticks wrap past frame 7:
    // 0…7, then 0, 1.
    for (int i = 0; i < 10; ++i) {
        panel->tAnimation_Timer();
        frames << panel->shownPicture();
    }
    EXPECT_EQ(frames, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
    startStopp->click();
    EXPECT_EQ(startStopp->text(), QStringLiteral("Start"));
    EXPECT_EQ(panel->tAnimation().interval(), 0);
    EXPECT_EQ(panel->shownPicture(), 1); // the last frame stays
    // The drawn "0012345" is shown as a number, " 12345  ", with its leading zeros dropped.
    // strZufallsCode keeps all seven digits.
    EXPECT_EQ(caption("Code3"), QStringLiteral(" 12345  "));
    EXPECT_EQ(panel->creator().strZufallsCode(), QStringLiteral("0012345"));

    drawDigits(QStringLiteral("0"));
    draw();
    // Seven zeros show as " 0  ".
    EXPECT_EQ(caption("Code3"), QStringLiteral(" 0  "));
    // The next draw goes on from the frame where the last one stopped.
    startStopp->click();
    panel->tAnimation_Timer();
    EXPECT_EQ(panel->shownPicture(), 2);
    // The stop leaves the panel not running when the test ends.
    startStopp->click();
}

TEST_F(CodeCreatorPanelTest, KopierenAppendsTheSourcesAndCodesTwiceWithAGap)
{
    // The text has breaks and blanks around "a", so the list shows whether the copy trims before
    // it writes source 1.
    type("Quelle1", QStringLiteral("\r\n  a\r\n"));
    type("Quelle2", QStringLiteral("b"));
    draw();
    option(QStringLiteral("optPotenz(1)"))->click();
    // The order is fixed: each source heading comes with its text lines and code, Source 3 has no
    // text lines, and each linked code follows its heading and a "Potenz n" line.
    const QStringList once = {
        "Quelle 1", "a",         "Code 1",
        "9051  ",   "Quelle 2",  "b",
        "Code 2",   "2940  ",    "Quelle 3",
        "Code 3",   "1234567  ", "Ursache(n)",
        "Potenz 1", "1121417  ", "Alpha-Code = Ausgleichs-Code zu Ursache(n)",
        "Potenz 1", "8878583  ", "Beta-Code",
        "Potenz 1", "1272117  ", "Omega-Code",
        "Potenz 1", "8741394  ",
    };
    button("cmdSpeichernHC")->click();
    EXPECT_EQ(analysis->texts(), once);
    // The trim before the copy put the trimmed text into the box.
    EXPECT_EQ(panel->quelle1Text(), QStringLiteral("a"));
    button("cmdSpeichernHC")->click();
    QStringList twice = once;
    // A second copy appends two empty items as a gap, then the same block again.
    twice << QString() << QString() << once;
    EXPECT_EQ(analysis->texts(), twice);
    // Items written by "Kopieren" carry no key.
    for (const QString& key : analysis->keys())
        EXPECT_TRUE(key.isEmpty());
}

TEST_F(CodeCreatorPanelTest, KopierenWithEmptyCodesLeavesThePowerItemsEmpty)
{
    // The empty middle line between x and y becomes its own empty item.
    type("Quelle1", QStringLiteral("x\r\n\r\ny"));
    button("cmdSpeichernHC")->click();
    // With no draw and no source 2, Code 3 is an empty item while Code 2 is "  ". Each linked code
    // then gives two empty items where its "Potenz n" line and code would be.
    const QStringList expected = {
        "Quelle 1",   "x",          "",          "y",
        "Code 1",     "3672  ",     "Quelle 2",  "Code 2",
        "  ",         "Quelle 3",   "Code 3",    "",
        "Ursache(n)", "",           "",          "Alpha-Code = Ausgleichs-Code zu Ursache(n)",
        "",           "",           "Beta-Code", "",
        "",           "Omega-Code", "",          "",
    };
    EXPECT_EQ(analysis->texts(), expected);
}

TEST_F(CodeCreatorPanelTest, LinesGoIntoTheAnalysisListInPiecesOf255)
{
    const QString line600(600, u'x');
    struct Case
    {
        QString text;
        QStringList items;
    };
    // Lines split at CRLF, LF or CR. A break at the very end adds no empty item, but a lone "\r\n"
    // gives one. Empty text gives no items. A long line is cut into 255-character pieces, so 600
    // becomes 255 + 255 + 90, and exactly 255 stays one piece.
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("a\r\n"), {"a"}},
        {QStringLiteral("a\r\n\r\nb"), {"a", "", "b"}},
        {QStringLiteral("a\nb\r"), {"a", "b"}},
        {QStringLiteral("\r\n"), {""}},
        {line600 + QStringLiteral("\r\nz"),
         {QString(255, u'x'), QString(255, u'x'), QString(90, u'x'), "z"}},
        {QString(255, u'y'), {QString(255, u'y')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeCreator::TextMultiLineInAnalyse(c.text), c.items) << c.text.toStdString();

    // Through "Kopieren": the 600-character line of source 2 in three pieces.
    type("Quelle2", line600);
    button("cmdSpeichernHC")->click();
    const QStringList items = analysis->texts();
    // The search starts at the "Quelle 2" heading so the check does not depend on how many items
    // source 1 produced.
    const int at = int(items.indexOf(QStringLiteral("Quelle 2")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(items.mid(at + 1, 4), (QStringList{QString(255, u'x'), QString(255, u'x'),
                                                 QString(90, u'x'), QStringLiteral("Code 2")}));
}

TEST_F(CodeCreatorPanelTest, TrimDropsLineBreaksAndBlanksAtBothEndsOnly)
{
    // A tab sits inside the blanks of source 1. It survives the trim, so only spaces and line
    // breaks are dropped at the ends, and the blank between "a" and "b" stays.
    type("Quelle1", QStringLiteral(" \r\n\ta b \r\n "));
    type("Quelle2", QStringLiteral("\r\n\r\n  c  "));
    button("cmdTrim")->click();
    EXPECT_EQ(panel->quelle1Text(), QStringLiteral("\ta b"));
    EXPECT_EQ(panel->quelle2Text(), QStringLiteral("c"));
    // The trim also reaches the creator's copy of source 2, not only the box.
    EXPECT_EQ(panel->creator().Quelle2(), QStringLiteral("c"));
}

TEST_F(CodeCreatorPanelTest, ClearButtonsAndResetEmptyTheirParts)
{
    type("Quelle1", QStringLiteral("a"));
    type("Quelle2", QStringLiteral("b"));
    draw();
    option(QStringLiteral("optPotenz(3)"))->click();

    // Clearing source 3 empties Code 3 and Omega, brings back the rest picture and power 0, and
    // recomputes Beta at power 0, which is 115272 as in the first test's rows.
    panel->findChild<QToolButton*>(QStringLiteral("cmdLoescheQuelle3"))->click();
    EXPECT_EQ(caption("Code3"), QString());
    EXPECT_EQ(caption("lbl_VQ3"), QString());
    EXPECT_EQ(caption("lbl_VQU2"), QString());
    EXPECT_EQ(panel->shownPicture(), 8);
    EXPECT_TRUE(option(QStringLiteral("optPotenz(0)"))->isChecked());
    EXPECT_EQ(caption("lbl_VQU1"), QStringLiteral("115272  "));

    // Clearing source 1 leaves Code 1 as the two blanks of an empty code, and Beta with its power
    // line empty.
    panel->findChild<QToolButton*>(QStringLiteral("cmdLoescheQuelle1"))->click();
    EXPECT_EQ(panel->quelle1Text(), QString());
    EXPECT_EQ(caption("Code1"), QStringLiteral("  "));
    EXPECT_EQ(caption("lbl_VQU1"), QString());
    EXPECT_EQ(caption("lbl_BP"), QString());

    // Source 1 is typed again so that clearing source 2 alone must still empty each linked code
    // listed here.
    type("Quelle1", QStringLiteral("a"));
    panel->findChild<QToolButton*>(QStringLiteral("cmdLoescheQuelle2"))->click();
    EXPECT_EQ(panel->quelle2Text(), QString());
    for (const char* name : {"lbl_VQU1", "lbl_VQU2", "lbl_Ursache", "lbl_Ausgleich", "lbl_P12"})
        EXPECT_EQ(caption(name), QString()) << name;

    // "Reset" in the middle of a draw: the draw ends, then everything is empty.
    type("Quelle2", QStringLiteral("b"));
    option(QStringLiteral("optPotenz(5)"))->click();
    option(QStringLiteral("optCodeStellen(3)"))->click();
    // A single click leaves the draw running, so "Reset" has to end it.
    button("StartStopp")->click();
    panel->Command7_Click();
    EXPECT_FALSE(button("StartStopp")->isChecked());
    EXPECT_EQ(button("StartStopp")->text(), QStringLiteral("Start"));
    EXPECT_EQ(panel->tAnimation().interval(), 0);
    EXPECT_EQ(panel->quelle1Text(), QString());
    EXPECT_EQ(panel->quelle2Text(), QString());
    EXPECT_EQ(panel->shownPicture(), 8);
    EXPECT_TRUE(option(QStringLiteral("optPotenz(0)"))->isChecked());
    EXPECT_TRUE(option(QStringLiteral("optCodeStellen(1)"))->isChecked());
    // After "Reset" the count is 7 digits again, the count SetUp's setting gave this panel.
    EXPECT_EQ(panel->creator().intCodeStellen(), 7);
    for (const char* name :
         {"Code3", "lbl_VQ3", "lbl_VQU1", "lbl_VQU2", "lbl_P12", "lbl_AP", "lbl_BP", "lbl_OP"})
        EXPECT_EQ(caption(name).trimmed(), QString()) << name;
}

TEST_F(CodeCreatorPanelTest, ControlsCarryTheirNamesTextsAndColours)
{
    struct Frame
    {
        const char* name;
        QString title;
    };
    // The group titles are compared exactly, trailing blanks included.
    const Frame frames[] = {
        {"Frame6", QStringLiteral("Quelle 1             ")},
        {"Frame1", QStringLiteral("Quelle 2             ")},
        {"Frame3", QStringLiteral("Quelle 3             ")},
        {"Frame5", QStringLiteral("Verknüpfungen Code 1,2,3")},
        {"Frame7", QStringLiteral("Potenzen")},
        {"Frame4", QStringLiteral("Code")},
    };
    for (const Frame& f : frames) {
        auto* box = panel->findChild<QGroupBox*>(QString::fromLatin1(f.name));
        ASSERT_TRUE(box) << f.name;
        EXPECT_EQ(box->title(), f.title) << f.name;
    }
    // The label texts are also exact: "Ausgleichs-Code zu  Ursache(n)" has two blanks and "Code
    // 1,2 " a trailing one.
    const std::pair<const char*, QString> texts[] = {
        {"Label17", QStringLiteral("Code 1")},
        {"Label10", QStringLiteral("Code 2")},
        {"Label3", QStringLiteral("Ursache(n)")},
        {"Label13", QStringLiteral("Alpha-Code")},
        {"Label15", QStringLiteral("Ausgleichs-Code zu  Ursache(n)")},
        {"Label2", QStringLiteral("Beta-Code")},
        {"Label14", QStringLiteral("Code 1,2 ")},
        {"Label12", QStringLiteral("Omega-Code")},
        {"Label19", QStringLiteral("Code 1,2,3")},
        {"Label7", QStringLiteral("Code 3")},
        {"Label5", QStringLiteral("Stellen")},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(caption(name), text) << name;
    // The "&" in a button text marks its keyboard mnemonic and is part of the text.
    const std::pair<const char*, QString> buttons[] = {
        {"cmdTrim", QStringLiteral("&Trim")},
        {"cmdEditQuelle1", QStringLiteral("Bearbe&iten")},
        {"cmdSpeichernHC", QStringLiteral("Kopieren")},
        {"StartStopp", QStringLiteral("Start")},
    };
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(button(name)->text(), text) << name;
    for (int i = 1; i <= 3; ++i) {
        auto* clear = panel->findChild<QToolButton*>(QStringLiteral("cmdLoescheQuelle%1").arg(i));
        ASSERT_TRUE(clear);
        EXPECT_EQ(clear->toolTip(), QStringLiteral("Lösche Quelle %1").arg(i));
        EXPECT_FALSE(clear->icon().isNull());
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(option(QStringLiteral("optPotenz(%1)").arg(i))->text(), QString::number(i));
    EXPECT_EQ(option(QStringLiteral("optCodeStellen(1)"))->text(), QStringLiteral("7 "));
    EXPECT_EQ(option(QStringLiteral("optCodeStellen(2)"))->text(), QStringLiteral("8 "));
    EXPECT_EQ(option(QStringLiteral("optCodeStellen(3)"))->text(), QStringLiteral("12 "));

    // The code labels share one background, while the cause and Alpha labels each have their own.
    const std::pair<const char*, QColor> colours[] = {
        {"Code1", QColor(132, 214, 214)},       {"Code2", QColor(132, 214, 214)},
        {"Code3", QColor(132, 214, 214)},       {"lbl_VQ1", QColor(132, 214, 214)},
        {"lbl_VQ2", QColor(132, 214, 214)},     {"lbl_VQ3", QColor(132, 214, 214)},
        {"lbl_VQU1", QColor(132, 214, 214)},    {"lbl_VQU2", QColor(132, 214, 214)},
        {"lbl_Ursache", QColor(255, 192, 192)}, {"lbl_Ausgleich", QColor(192, 255, 192)},
    };
    for (const auto& [name, colour] : colours) {
        auto* l = panel->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(l) << name;
        // The colour is only drawn when autoFillBackground is set, so both are checked.
        EXPECT_EQ(l->palette().color(QPalette::Window), colour) << name;
        EXPECT_TRUE(l->autoFillBackground()) << name;
        EXPECT_EQ(l->frameShape(), QFrame::Box) << name;
        // Alignment is checked with a bit test, so a vertical flag set alongside does not matter.
        EXPECT_TRUE(l->alignment() & Qt::AlignRight) << name;
    }
    for (const char* red : {"Label3", "lbl_P12"}) {
        EXPECT_EQ(panel->findChild<QLabel*>(QString::fromLatin1(red))
                      ->palette()
                      .color(QPalette::WindowText),
                  QColor(255, 0, 0))
            << red;
    }
}

TEST_F(CodeCreatorPanelTest, PotenzenStaysAtTheFootOfThePanel)
{
    auto* frame7 = panel->findChild<QGroupBox*>(QStringLiteral("Frame7"));
    auto* frame4 = panel->findChild<QGroupBox*>(QStringLiteral("Frame4"));
    host->show();
    // The distance from the top of Frame7 to the panel's bottom is measured once at 200 pixels
    // above the minimum height, then again at 40.
    panel->resize(panel->minimumSize() + QSize(0, 200));
    const int gap = panel->height() - frame7->y();
    panel->resize(panel->minimumSize() + QSize(0, 40));
    // An equal distance at both heights means Frame7 moves with the bottom edge instead of staying
    // at a fixed top.
    EXPECT_EQ(panel->height() - frame7->y(), gap);
    EXPECT_GE(frame4->y(), frame7->y() + frame7->height());
    // Frame4 must lie wholly below Frame7 and still inside the panel.
    EXPECT_LE(frame4->y() + frame4->height(), panel->height());
}

} // namespace
