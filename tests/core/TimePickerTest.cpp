#include "TimePicker.h"

#include "CaretClick.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// A time field as the editors make it, between two text boxes, in a shown and
// active window so that it gets real focus events.
class TimePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(picker)})
            layout->addWidget(w);
        picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        picker->setTime(QTime(5, 28, 0));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QString selected() const { return test::textOfField(picker)->selectedText(); }

    QWidget window;
    QLineEdit* before = new QLineEdit;
    TimePicker* picker = new TimePicker;
};

// A click selects the hour, minute or second under it; digits replace it and
// move on once it is full or a separator comes.
TEST_F(TimePickerTest, AClickSelectsASectionAndDigitsReplaceItAndMoveOn)
{
    struct Case
    {
        int caret; // where the click puts the caret in "05:28:00"
        const char* keys;
        const char* shown;
        const char* selected; // afterwards
    };
    const Case cases[] = {
        {1, "", "05:28:00", "05"},         // the click alone selects the hour
        {1, "04:58:40", "04:58:40", "40"}, // a whole time from the hour
        {0, "4:58:40", "04:58:40", "40"},  // an hour of one digit moves on
        {2, "0458", "04:58:00", "00"},     // digits alone move on as well
        {1, "1:2:3", "01:02:03", "03"},    // separators end short sections
        {1, "23:59:59", "23:59:59", "59"}, // the largest time
        {1, "29", "09:28:00", "28"},       // no hour 29: "9" starts again
        {4, "3", "05:03:00", "03"},        // a minute that may take a digit more
        {5, "7", "05:07:00", "00"},        // one that may not moves on
        {4, ":15", "05:28:15", "15"},      // a separator alone moves on
        {7, "75", "05:28:05", "05"},       // the last section starts again
        {3, "45", "05:45:00", "00"},       // right of a separator: the minutes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.caret) + " " + c.keys);
        picker->setTime(QTime(5, 28, 0));
        before->setFocus(Qt::TabFocusReason);
        test::clickAtCaret(picker, c.caret);
        EXPECT_TRUE(picker->hasFocus());
        QTest::keyClicks(picker, QString::fromLatin1(c.keys));
        EXPECT_EQ(picker->text().toStdString(), c.shown);
        EXPECT_EQ(picker->time().toString("HH:mm:ss").toStdString(), c.shown); // the value too
        EXPECT_EQ(selected().toStdString(), c.selected);
    }
}

// Entered with Tab the hour is selected and a whole time typed lands whole;
// Up and Down step the selected section; another key between two digits
// starts the section again.
TEST_F(TimePickerTest, TabEntryArrowsAndOtherKeys)
{
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(picker->hasFocus());
    EXPECT_EQ(selected(), QStringLiteral("05"));
    QTest::keyClicks(picker, QStringLiteral("14:30:15"));
    EXPECT_EQ(picker->text().toStdString(), "14:30:15");

    test::clickAtCaret(picker, 4);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->text().toStdString(), "14:31:15");
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(picker->text().toStdString(), "14:29:15");

    test::clickAtCaret(picker, 1);
    QTest::keyClick(picker, Qt::Key_1);
    QTest::keyClick(picker, Qt::Key_Shift); // the Shift of ":" changes nothing
    QTest::keyClick(picker, Qt::Key_2);
    EXPECT_EQ(picker->text().toStdString(), "12:29:15");
    test::clickAtCaret(picker, 1);
    QTest::keyClick(picker, Qt::Key_1);
    QTest::keyClick(picker, Qt::Key_Up); // 02
    QTest::keyClick(picker, Qt::Key_2);
    EXPECT_EQ(picker->text().toStdString(), "02:29:15");
}

} // namespace
