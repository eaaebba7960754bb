#include "KovatDateBox.h"

#include "CaretClick.h"
#include "Clock.h"
#include "ScriptedPrompt.h"
#include "UserLocale.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

const QString kInvalidMessage = QStringLiteral("Sie haben ein ungültiges Datumsformat eigegeben!");

// A window with a date box between two other text boxes, shown and active so
// that it gets real focus events.
class DateBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* e : {before, box, after})
            layout->addWidget(e);
        before->setObjectName(QStringLiteral("txtBefore"));
        box->setObjectName(QStringLiteral("txtTimerDatum"));
        after->setObjectName(QStringLiteral("txtAfter"));
        dateBox.setTextBox(box);
        dateBox.setDateFormatSpecifier(QStringLiteral("dd.MM.YYYY"));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
    }
    void TearDown() override { resetUserLocale(); }

    // Leaves the box with Tab and lets the queued work run.
    void tabAway(QWidget* from)
    {
        QTest::keyClick(from, Qt::Key_Tab);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    test::ScriptedPrompt prompt;
    QWidget window;
    QLineEdit* before = new QLineEdit;
    QLineEdit* box = new QLineEdit;
    QLineEdit* after = new QLineEdit;
    KovatDateBox dateBox;
    QSignalSpy afterUpdate{&dateBox, &KovatDateBox::AfterUpdate};
};

TEST_F(DateBox, AValidDateIsRewrittenInThePatternOnLeaving)
{
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"1.2.24", "01.02.2024"},
        {"01.02.2024", "01.02.2024"},
        {"1.2.2024", "01.02.2024"},
        {"2024-02-01", "01.02.2024"},
        {"1.2.24.", "01.02.2024"}, // a trailing point, comma or slash
                                   // is dropped
        {"1.2.24,", "01.02.2024"},
        {"1.2.24/", "01.02.2024"},
        {"29.2.2024", "29.02.2024"},
        {"31.12.99", "31.12.1999"},
    };
    for (const Case& c : cases) {
        box->setFocus(Qt::TabFocusReason);
        afterUpdate.clear();
        typeInto(box, QString::fromLatin1(c.typed));
        tabAway(box);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(afterUpdate.count(), 1) << c.typed;
        EXPECT_TRUE(after->hasFocus()) << c.typed;
    }
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(DateBox, AnInvalidDateIsRefusedEmptiedAndKeepsTheFocus)
{
    for (const char* typed : {"32.13.2024", "abc", "5", "12:30", "1.2.", "29.02.2023"}) {
        prompt.clear();
        afterUpdate.clear();
        box->setFocus(Qt::TabFocusReason);
        typeInto(box, QString::fromLatin1(typed));
        tabAway(box);

        ASSERT_EQ(prompt.messages().size(), 1u) << typed;
        const MsgRequest& m = prompt.messages()[0];
        EXPECT_EQ(m.text, kInvalidMessage);
        EXPECT_EQ(m.title, QStringLiteral("Datum"));
        EXPECT_EQ(m.icon, MsgIcon::Information);
        EXPECT_EQ(m.buttons, MsgButtons::OK);
        EXPECT_EQ(box->text(), QString()) << typed;
        EXPECT_TRUE(box->hasFocus()) << typed;
        EXPECT_EQ(afterUpdate.count(), 0) << typed;

        // Leaving the emptied box without typing: no message, no event.
        tabAway(box);
        EXPECT_EQ(prompt.messages().size(), 1u) << typed;
        EXPECT_EQ(afterUpdate.count(), 0) << typed;
        EXPECT_TRUE(after->hasFocus()) << typed;
    }
}

// A button's shortcut (Alt+O) clicks without moving the focus: the editor
// commits the box first, which checks it as leaving would.
TEST_F(DateBox, CommittingWithoutLeavingChecksTheBoxToo)
{
    typeInto(box, QStringLiteral("1.2.24"));
    EXPECT_TRUE(dateBox.commitEdit());
    EXPECT_EQ(box->text(), QStringLiteral("01.02.2024"));
    EXPECT_EQ(afterUpdate.count(), 1);
    EXPECT_TRUE(prompt.messages().empty());

    typeInto(box, QStringLiteral("32.13.2024"));
    EXPECT_FALSE(dateBox.commitEdit());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, kInvalidMessage);
    EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(afterUpdate.count(), 1);
}

TEST_F(DateBox, TheMessageComesOnceTheFocusHasSettled)
{
    // While the message is open the focus is already on the next box; the
    // refused box takes it back after the message.
    bool nextHadFocus = false;
    prompt.onMessage([&](const MsgRequest&) { nextHadFocus = after->hasFocus(); });
    typeInto(box, QStringLiteral("32.13.2024"));
    tabAway(box);
    EXPECT_TRUE(nextHadFocus);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(prompt.messages().size(), 1u);
}

TEST_F(DateBox, FocusLostToAnotherWindowOrAPopupIsNoLeaving)
{
    const Qt::FocusReason ignored[] = {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason,
                                       Qt::MenuBarFocusReason};
    typeInto(box, QStringLiteral("32.13.2024"));
    for (Qt::FocusReason reason : ignored) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(box, &out);
        settle();
        EXPECT_TRUE(prompt.messages().empty()) << int(reason);
        EXPECT_EQ(box->text(), QStringLiteral("32.13.2024"));
    }
    EXPECT_EQ(afterUpdate.count(), 0);

    const Qt::FocusReason real[] = {Qt::TabFocusReason, Qt::BacktabFocusReason,
                                    Qt::MouseFocusReason, Qt::ShortcutFocusReason,
                                    Qt::OtherFocusReason};
    for (Qt::FocusReason reason : real) {
        prompt.clear();
        box->setText(QStringLiteral("1.2.24"));
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(box, &out);
        EXPECT_EQ(box->text(), QStringLiteral("01.02.2024")) << int(reason);
        box->setText(QStringLiteral("32.13.2024"));
        QApplication::sendEvent(box, &out);
        settle();
        EXPECT_EQ(prompt.messages().size(), 1u) << int(reason);
    }
}

TEST_F(DateBox, AnotherWindowBecomingActiveDoesNotCheckTheBox)
{
    typeInto(box, QStringLiteral("32.13.2024"));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    settle();
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(box->text(), QStringLiteral("32.13.2024"));

    // Back in the window the box still holds the focus and the text.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(DateBox, AfterUpdateFollowsAChangeOnly)
{
    // An empty box that was not changed: nothing.
    tabAway(box);
    EXPECT_EQ(afterUpdate.count(), 0);

    // Emptying a box and leaving it reports the change.
    dateBox.setTextFormated(QStringLiteral("01.02.2024"));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Delete); // the whole text is selected on entry
    EXPECT_EQ(box->text(), QString());
    tabAway(box);
    EXPECT_EQ(afterUpdate.count(), 1);

    // Leaving a date that was not touched: nothing.
    dateBox.setTextFormated(QStringLiteral("01.02.2024"));
    box->setFocus(Qt::TabFocusReason);
    tabAway(box);
    EXPECT_EQ(afterUpdate.count(), 1);

    // A change by code counts as well.
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("3.4.25"));
    tabAway(box);
    EXPECT_EQ(box->text(), QStringLiteral("03.04.2025"));
    EXPECT_EQ(afterUpdate.count(), 2);
}

TEST_F(DateBox, WritingTextFormatedNormalisesWithoutMessageOrEvent)
{
    struct Case
    {
        const char* written;
        const char* shown;
    };
    const Case cases[] = {
        {"1.2.24", "01.02.2024"},
        {"2024-02-01", "01.02.2024"},
        {"1.2.24.", "01.02.2024"},
        {"kein Datum", "kein Datum"}, // stays as it is
        {"32.13.2024", "32.13.2024"},
        {"32.13.2024.", "32.13.2024"}, // loses its last point all the same
        {"", ""},
        {"   ", "   "},
    };
    for (const Case& c : cases) {
        dateBox.setTextFormated(QString::fromLatin1(c.written));
        EXPECT_EQ(dateBox.TextFormated(), QString::fromLatin1(c.shown)) << c.written;
    }
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(afterUpdate.count(), 0);

    // A write clears the change flag: leaving afterwards reports nothing.
    box->setFocus(Qt::TabFocusReason);
    dateBox.setTextFormated(QStringLiteral("5.6.24"));
    tabAway(box);
    EXPECT_EQ(afterUpdate.count(), 0);
}

TEST_F(DateBox, APatternNeverSetBecomesTheDefault)
{
    KovatDateBox fresh;
    QLineEdit edit;
    fresh.setTextBox(&edit);
    EXPECT_EQ(fresh.TextBox(), &edit);
    EXPECT_EQ(fresh.DateFormatSpecifier(), QString());
    fresh.setTextFormated(QStringLiteral("1.2.24"));
    EXPECT_EQ(edit.text(), QStringLiteral("01.02.2024"));
    EXPECT_EQ(fresh.DateFormatSpecifier(), QStringLiteral("dd.mm.yyyy"));

    // Today's date, written as the editors write it, in the locale's pattern.
    FakeClock clock(QDateTime(QDate(2024, 7, 9), QTime(8, 0)));
    setClock(&clock);
    dateBox.setTextFormated(
        QLocale().toString(zerin::clock().now().date(), QStringLiteral("d.M.yyyy")));
    EXPECT_EQ(box->text(), QStringLiteral("09.07.2024"));
    setClock(nullptr);
}

TEST_F(DateBox, RebindingLetsGoOfTheFormerBox)
{
    QLineEdit other;
    dateBox.setTextBox(&other);
    box->setText(QStringLiteral("1.2.24"));
    tabAway(box);
    EXPECT_EQ(box->text(), QStringLiteral("1.2.24"));
    EXPECT_EQ(afterUpdate.count(), 0);
    dateBox.setTextFormated(QStringLiteral("1.2.24"));
    EXPECT_EQ(other.text(), QStringLiteral("01.02.2024"));
}

TEST_F(DateBox, ABoxDestroyedWhileBoundIsLeftAlone)
{
    // A focused box that goes away with its window is not checked on its way
    // out, and the date box forgets it.
    typeInto(box, QStringLiteral("32.13.2024"));
    delete box;
    box = nullptr;
    settle();
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(dateBox.TextBox(), nullptr);
    EXPECT_EQ(dateBox.TextFormated(), QString());
    dateBox.setTextFormated(QStringLiteral("1.2.24"));
    EXPECT_EQ(afterUpdate.count(), 0);
}

TEST_F(DateBox, UpDownAndEnterMoveTheFocus)
{
    dateBox.setTextFormated(QStringLiteral("01.02.2024"));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_TRUE(after->hasFocus());

    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_TRUE(before->hasFocus());

    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("01.02.2024"));

    // Moving on with Enter checks the box like Tab.
    box->setFocus(Qt::TabFocusReason);
    typeInto(box, QStringLiteral("1.2.24"));
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(box->text(), QStringLiteral("01.02.2024"));
    EXPECT_TRUE(after->hasFocus());
}

TEST_F(DateBox, EnteringSelectsAllAndArrowsLeaveTheSelection)
{
    dateBox.setTextFormated(QStringLiteral("01.02.2024"));
    after->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::OtherFocusReason); // no select-all of its own from Qt here
    EXPECT_EQ(box->selectedText(), QStringLiteral("01.02.2024"));

    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 0);

    box->selectAll();
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 10);

    box->selectAll();
    QTest::keyClick(box, Qt::Key_F2);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 10);

    // With part of the text selected the keys keep their usual meaning: no
    // jump to either end.
    box->setSelection(3, 2);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_NE(box->cursorPosition(), 10);
    box->setSelection(3, 2);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_NE(box->cursorPosition(), 0);

    // A click into a date selects the section under it (the day here); into
    // a text that is no date, the whole text.
    after->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    settle();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("01"));
    after->setFocus(Qt::TabFocusReason);
    dateBox.setTextFormated(QStringLiteral("kein Datum"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    settle();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("kein Datum"));
}

// A date typed as into the system's date picker: a click selects the day,
// month or year under it, digits replace it and move on when it is full or
// at a separator; leaving writes the date in the pattern and reports it.
TEST_F(DateBox, AClickSelectsASectionAndDigitsReplaceItAndMoveOn)
{
    struct Case
    {
        int caret; // where the click puts the caret in "15.03.2025"
        const char* keys;
        const char* typed; // the text before leaving
        const char* selected;
        const char* shown; // after leaving
    };
    const Case cases[] = {
        {1, "04.05.2026", "04.05.2026", "2026", "04.05.2026"}, // the whole date from the day
        {0, "4.5.26", "04.05.26", "26", "04.05.2026"},         // short sections move on
        {4, "4", "15.04.2025", "2025", "15.04.2025"},          // the month alone
        {3, "1.", "15.01.2025", "2025", "15.01.2025"},         // a separator ends it short
        {4, "13", "15.03.2025", "2025", "15.03.2025"},         // no month 13: "3" starts again
        {10, "2030", "15.03.2030", "2030", "15.03.2030"},      // the year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        dateBox.setTextFormated(QStringLiteral("15.03.2025"));
        afterUpdate.clear();
        after->setFocus(Qt::TabFocusReason);
        test::clickAtCaret(box, c.caret);
        EXPECT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text().toStdString(), c.typed);
        EXPECT_EQ(box->selectedText().toStdString(), c.selected);
        tabAway(box);
        EXPECT_EQ(box->text().toStdString(), c.shown);
        EXPECT_EQ(afterUpdate.count(), 1);
    }
    EXPECT_TRUE(prompt.messages().empty());
}

} // namespace
