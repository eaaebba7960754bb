/*
 * Tests the date picker dialog: its fixed German look, and that a click on a day writes the date
 * into the target date box and closes the dialog. It also covers how Escape and other keys close
 * it or leave it open without writing, how an option number chooses among statically registered
 * targets, how text is read into the calendar, and where the dialog places itself. The fixture
 * fixes the locale, the program clock and one date box bound to a line edit, and undoes them
 * afterwards so the tests stay independent.
 */
#include "frmDatumWaehlen.h"

#include "Clock.h"
#include "DialogFrameChecks.h"
#include "KovatDateBox.h"
#include "ScriptedPrompt.h"
#include "UserLocale.h"
#include "WindowRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

class DatePicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Emptied before and after each test so windows registered by one test never show up in
        // another.
        WindowRegistry::instance().clear();
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        // With the fake clock today is 15 May 2024 10:00; a picker given no date opens on that
        // day.
        setClock(&fakeClock);
        dateBox.setTextBox(&edit);
        dateBox.setDateFormatSpecifier(QStringLiteral("dd.MM.YYYY"));
        // The box starts at 1 February 2024; tests that must not write check that the line edit
        // still holds this text.
        dateBox.setTextFormated(QStringLiteral("01.02.2024"));
    }
    void TearDown() override
    {
        // The option targets are static; clearing them keeps a later picker from writing into date
        // boxes that were locals of a finished test.
        for (qint32 option : {1, 2, 3})
            frmDatumWaehlen::setOptionTarget(option, nullptr);
        setClock(nullptr);
        resetUserLocale();
        WindowRegistry::instance().clear();
    }

    // Shows the picker modally (without a nested event loop) and waits until
    // it is active.
    static void open(frmDatumWaehlen& picker)
    {
        // open() shows the dialog modally but returns at once, so the test can go on sending
        // events; the wait makes sure key and mouse input reach the picker.
        picker.open();
        QApplication::setActiveWindow(&picker);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    }

    // Clicks a day of the shown month in the calendar's table. Days 8 to 21
    // stand only once in the table; the others may also be a neighbouring
    // month's.
    static void clickDay(frmDatumWaehlen& picker, int day)
    {
        ASSERT_TRUE(day >= 8 && day <= 21);
        auto* view = picker.calendar()->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        // The cells are searched row by row, and the first whose display text equals the day's
        // number gets a left click at the centre of its rectangle.
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex index = model->index(row, col);
                if (model->data(index).toString() == QString::number(day)) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                      view->visualRect(index).center());
                    return;
                }
            }
        }
        FAIL() << "day " << day << " not found";
    }

    FakeClock fakeClock{QDateTime(QDate(2024, 5, 15), QTime(10, 0))};
    test::ScriptedPrompt prompt;
    QLineEdit edit;
    // Declared after edit, so it is destroyed first and never outlives the line edit it points to.
    KovatDateBox dateBox;
};

TEST_F(DatePicker, IsASmallFixedGermanWindow)
{
    frmDatumWaehlen picker;
    EXPECT_EQ(picker.objectName(), QStringLiteral("frmDatumWaehlen"));
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Datum wählen ..."));
    EXPECT_TRUE(picker.isModal());
    test::expectDialogFrame(&picker, true);
    EXPECT_EQ(WindowRegistry::instance().formName(&picker), QStringLiteral("frmDatumWaehlen"));
    QCalendarWidget* calendar = picker.findChild<QCalendarWidget*>(QStringLiteral("mvwDatePicker"));
    ASSERT_EQ(calendar, picker.calendar());
    EXPECT_EQ(calendar->locale().language(), QLocale::German);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 5, 15)); // today by the program's clock
    EXPECT_EQ(calendar->minimumDate(), QDate(1753, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(9999, 12, 31));
    EXPECT_TRUE(picker.rect().contains(calendar->geometry()));
}

TEST_F(DatePicker, AClickOnADayWritesItsTargetAndCloses)
{
    frmDatumWaehlen picker;
    picker.setTarget(&dateBox);
    // Reading the box's text moves the selection to 1 February 2024, so the calendar shows
    // February and day 14 is clicked in that month.
    ASSERT_TRUE(picker.setValueFromText(dateBox.TextFormated()));
    EXPECT_EQ(picker.calendar()->selectedDate(), QDate(2024, 2, 1));
    open(picker);
    clickDay(picker, 14);
    // The picked date is written back in the day.month.year form with a four-digit year.
    EXPECT_EQ(edit.text(), QStringLiteral("14.02.2024"));
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(DatePicker, EscapeClosesWithoutWriting)
{
    // Escape is tried once with focus in the calendar's table, where the key goes to the table
    // first, and once on the dialog itself, each time with a fresh picker.
    for (bool onCalendar : {true, false}) {
        frmDatumWaehlen picker;
        picker.setTarget(&dateBox);
        open(picker);
        QWidget* receiver = onCalendar
                                ? static_cast<QWidget*>(picker.calendar()->findChild<QTableView*>())
                                : static_cast<QWidget*>(&picker);
        if (onCalendar)
            receiver->setFocus();
        QTest::keyClick(receiver, Qt::Key_Escape);
        EXPECT_FALSE(picker.isVisible()) << onCalendar;
        EXPECT_EQ(picker.result(), QDialog::Rejected);
        EXPECT_EQ(edit.text(), QStringLiteral("01.02.2024"));
    }
}

TEST_F(DatePicker, OtherKeysAndPagingPickNothing)
{
    frmDatumWaehlen picker;
    picker.setTarget(&dateBox);
    open(picker);
    auto* view = picker.calendar()->findChild<QTableView*>();
    view->setFocus();
    // Arrow, Return and PageDown only move the selection or the page; the picker stays open and
    // writes nothing, so only a click on a day picks.
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(edit.text(), QStringLiteral("01.02.2024"));
    // The picker is still open, so it is closed here before it goes out of scope.
    picker.reject();
}

TEST_F(DatePicker, TheOptionNumberNamesTheTarget)
{
    KovatDateBox anfang, ende;
    QLineEdit anfangEdit, endeEdit;
    anfang.setTextBox(&anfangEdit);
    ende.setTextBox(&endeEdit);
    frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionAnfangDatum, &anfang);
    frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionEndeDatum, &ende);
    frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionTimerDatum, &dateBox);

    struct Case
    {
        qint32 option;
        QLineEdit* written;
    };
    // Options 4 and 0 have no registered target: the click still closes the picker, but no line
    // edit changes.
    const Case cases[] = {{1, &anfangEdit}, {2, &endeEdit}, {3, &edit}, {4, nullptr}, {0, nullptr}};
    for (const Case& c : cases) {
        // Every edit is reset to a dash so that a write left by an earlier case cannot pass for
        // this one.
        for (QLineEdit* e : {&anfangEdit, &endeEdit, &edit})
            e->setText(QStringLiteral("-"));
        frmDatumWaehlen picker;
        picker.lngOption = c.option;
        open(picker);
        // No date was read, so the calendar opens on today, 15 May 2024, and day 20 gives
        // 20.05.2024.
        clickDay(picker, 20);
        EXPECT_FALSE(picker.isVisible()) << c.option;
        for (QLineEdit* e : {&anfangEdit, &endeEdit, &edit})
            EXPECT_EQ(e->text(),
                      e == c.written ? QStringLiteral("20.05.2024") : QStringLiteral("-"))
                << c.option;
    }
    // A target given directly wins over the option.
    frmDatumWaehlen picker;
    picker.lngOption = 1;
    picker.setTarget(&ende);
    EXPECT_EQ(picker.target(), &ende);
}

TEST_F(DatePicker, APickedDateKeepsItsCentury)
{
    // The short form of the German settings has a two-digit year; the picker
    // writes the full year so a date outside 1930-2029 arrives unchanged.
    KovatDateBox plain; // pattern never set: "dd.mm.yyyy"
    QLineEdit plainEdit;
    plain.setTextBox(&plainEdit);
    for (const QDate& date : {QDate(2035, 3, 12), QDate(1925, 3, 12), QDate(2024, 3, 12)}) {
        frmDatumWaehlen picker;
        picker.setTarget(&plain);
        // Selecting the date and turning to its page puts day 12 of that month in the table; 2024
        // is a control case that a two-digit year would also give.
        picker.calendar()->setSelectedDate(date);
        picker.calendar()->setCurrentPage(date.year(), date.month());
        open(picker);
        clickDay(picker, 12);
        EXPECT_EQ(plainEdit.text(), date.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

TEST_F(DatePicker, SetValueFromTextTakesOnlyDatesInRange)
{
    frmDatumWaehlen picker;
    // The short form "3.4.25" is accepted and its two-digit year becomes 2025.
    EXPECT_TRUE(picker.setValueFromText(QStringLiteral("3.4.25")));
    EXPECT_EQ(picker.calendar()->selectedDate(), QDate(2025, 4, 3));
    // Unparsable text, empty text and a day before the calendar's minimum date are refused, and
    // the selection stays at 3 April 2025.
    EXPECT_FALSE(picker.setValueFromText(QStringLiteral("abc")));
    EXPECT_FALSE(picker.setValueFromText(QString()));
    EXPECT_FALSE(picker.setValueFromText(QStringLiteral("31.12.1752")));
    EXPECT_EQ(picker.calendar()->selectedDate(), QDate(2025, 4, 3));
}

TEST_F(DatePicker, PlacesItselfBesideTheButton)
{
    QWidget editor;
    editor.setGeometry(100, 100, 400, 300);
    auto* button = new QToolButton(&editor);
    button->setGeometry(200, 50, 24, 24);
    editor.show();
    frmDatumWaehlen picker(&editor);
    picker.placeBeside(button);
    const QPoint buttonRight = button->mapToGlobal(QPoint(button->width(), 0));
    // The picker's top-left corner lands on the button's top-right corner in global coordinates:
    // the button's width as x, its top edge as y.
    EXPECT_EQ(picker.pos(), buttonRight);
}

// Renders the window for a look at it; with ZERIN_GRAB_DIR set the picture is
// kept there as frmDatumWaehlen.png.
TEST_F(DatePicker, Grab)
{
    frmDatumWaehlen picker;
    picker.setTarget(&dateBox);
    picker.setValueFromText(QStringLiteral("14.02.2024"));
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    const QPixmap pixmap = picker.grab();
    // Dividing by the device pixel ratio compares logical sizes, so the check also holds on
    // high-density screens.
    EXPECT_EQ(pixmap.size() / pixmap.devicePixelRatio(), picker.size());
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(pixmap.save(dir + QStringLiteral("/frmDatumWaehlen.png")));
    }
}

} // namespace
