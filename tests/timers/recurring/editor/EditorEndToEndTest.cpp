// The recurring-entry editor as a user meets it, through the real main window:
// from "Timer BE 2" (file objects) and "Timer BE 3" (picture objects) a new
// entry valid from now, once two minutes ahead for 60 seconds, with one object
// and one address; the list shows it waiting, due and done; editing it loads
// every value back; a wrong entry gets the first check's message and nothing
// is stored. Times and dates typed into the editor are stored as typed.
#include "../list/RecurringFixture.h"
#include "CaretClick.h"
#include "Clock.h"
#include "Database.h"
#include "DialogFrameChecks.h"
#include "MainWindowTest.h"
#include "ModalPoll.h"
#include "PictureWindows.h"
#include "RecurringTimerWindows.h"
#include "TextUtil.h"
#include "TimerListFill.h"
#include "WindowRegistry.h"
#include "Zerin.h"
#include "frmBalanceTimer2.h"
#include "frmBalanceTimer2Edit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using namespace zerin::test;

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(7, 59, 0));

class EditorEndToEnd : public MainWindowTestWithParam<int>
{
protected:
    EditorEndToEnd() : MainWindowFixture(MainWindowPlacement::ofSize(1400, 900)) {}

    void SetUp() override
    {
        setClock(&clock);
        clock.set(kNow);
        MainWindowFixture::SetUp();
    }
    void beforeMainWindow() override
    {
        registerRecurringTimerWindows();
        registerPictureWindows();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        setClock(nullptr);
    }

    frmBalanceTimer2* openFromMenu(int level)
    {
        chooseMenu(QStringLiteral("Timer%1").arg(level));
        const QList<QWidget*> found =
            WindowRegistry::instance().windowsWithCaption(QStringLiteral("Timer BE %1").arg(level));
        return found.isEmpty() ? nullptr : qobject_cast<frmBalanceTimer2*>(found.first());
    }
    static QString tableOf(int level)
    {
        return level == 3 ? QStringLiteral("Timer3") : QStringLiteral("Timer2");
    }
    // The level's timer list from the menu, over one object: "SEE" for level
    // 3, else "ENERGIE".
    frmBalanceTimer2* openWithOneObject(int level)
    {
        if (level == 3)
            addBild(QStringLiteral("SEE"));
        else
            addDatei(QStringLiteral("ENERGIE"));
        return openFromMenu(level);
    }
    // Runs `use` on the editor once it shows modally; it must close it.
    void whenEditorShows(std::function<void(frmBalanceTimer2Edit&)> use, bool* ran)
    {
        auto* poll = new QTimer(window.get());
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, use, ran] {
            auto* editor = qobject_cast<frmBalanceTimer2Edit*>(QApplication::activeModalWidget());
            if (!editor || !editor->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            *ran = true;
            use(*editor);
        });
        poll->start();
    }
    static void choose(frmBalanceTimer2Edit& e, int index)
    {
        auto* candidates = e.findChild<QTreeWidget*>("lvwDatei");
        candidates->setCurrentItem(candidates->topLevelItem(index));
        candidates->topLevelItem(index)->setSelected(true);
        e.findChild<QPushButton*>("cmdDateiAdd")->click();
    }
    static int rows(const QString& table)
    {
        RecordsetPtr rs;
        gcnnDB().queryNative(QStringLiteral("SELECT Count(*) FROM %1").arg(table), rs);
        return rs ? rs->value(0).toInt() : -1;
    }

    FakeClock clock;
};

TEST_P(EditorEndToEnd, CreateWatchEditAndRefuseFromTheMainWindow)
{
    const int level = GetParam();
    const QString table = level == 3 ? QStringLiteral("Timer3") : QStringLiteral("Timer2");
    const QString object = level == 3 ? QStringLiteral("SEE") : QStringLiteral("ENERGIE");
    if (level == 3)
        addBild(object);
    else
        addDatei(object);

    frmBalanceTimer2* w = openFromMenu(level);
    ASSERT_TRUE(w);
    QTreeWidget* list = w->lvwTimerListe();
    EXPECT_EQ(list->topLevelItemCount(), 0);

    // New: valid from now, once two minutes ahead for 60 seconds.
    bool ran = false;
    whenEditorShows(
        [&](frmBalanceTimer2Edit& e) {
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Timer BE %1 neu").arg(level));
            choose(e, 0);
            e.findChild<QTimeEdit*>("DTPAnfangZeit")->setTime(QTime(7, 59));
            e.findChild<QTimeEdit*>("DTPHaeufigkeitProTagEinmal")->setTime(QTime(8, 1));
            e.findChild<QLineEdit*>("txtGesamtZeit")->setText("60");
            e.findChild<QPushButton*>("cmdAccept")->click();
        },
        &ran);
    w->toolbarButtonClick(QStringLiteral("new"));
    ASSERT_TRUE(ran);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(timerRow(list, "1K")->text(0), object);
    EXPECT_EQ(timerRow(list, "1K")->text(4), QStringLiteral("Einmalig um 08:01:00"));
    EXPECT_EQ(timerRow(list, "1K")->text(5), QStringLiteral("60 Sekunden"));
    EXPECT_EQ(timerRow(list, "1K")->text(6), QStringLiteral("Ausgänge"));

    // Waiting, green while due, back after its 60 seconds.
    EXPECT_EQ(timerStatus(list, "1K"), 3);
    clock.set(QDateTime(kNow.date(), QTime(8, 1, 1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerStatus(list, "1K") == 1; }, kGenerous));
    clock.set(QDateTime(kNow.date(), QTime(8, 2, 1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerStatus(list, "1K") == 3; }, kGenerous));

    // Edit: every value comes back; cancelled, nothing changes.
    list->clearSelection();
    timerRow(list, "1K")->setSelected(true);
    ran = false;
    whenEditorShows(
        [&](frmBalanceTimer2Edit& e) {
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Timer BE %1 bearbeiten").arg(level));
            EXPECT_EQ(e.findChild<QTimeEdit*>("DTPAnfangZeit")->time(), QTime(7, 59));
            EXPECT_EQ(e.findChild<QTimeEdit*>("DTPHaeufigkeitProTagEinmal")->time(), QTime(8, 1));
            EXPECT_EQ(e.findChild<QLineEdit*>("txtGesamtZeit")->text(), "60");
            EXPECT_EQ(e.findChild<QComboBox*>("cboZeitEinheit")->currentIndex(), 0);
            EXPECT_EQ(e.findChild<QLineEdit*>("txtAnfangDatum")->text(), "05.03.2024");
            auto* chosen = e.findChild<QTreeWidget*>("lvwDateiNrListe");
            EXPECT_EQ(chosen->topLevelItemCount(), 1);
            EXPECT_EQ(chosen->topLevelItem(0)->text(0), object);
            auto* addresses = e.findChild<QTreeWidget*>("TEXT_ADRESSEN_FELD");
            EXPECT_EQ(addresses->topLevelItemCount(), 1);
            EXPECT_EQ(addresses->topLevelItem(0)->text(0), QStringLiteral("Ausgänge"));
            QTest::keyClick(&e, Qt::Key_Escape);
        },
        &ran);
    w->toolbarButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(ran);

    // A wrong entry: no object chosen. Its message, nothing stored.
    ran = false;
    whenEditorShows(
        [&](frmBalanceTimer2Edit& e) {
            e.findChild<QLineEdit*>("txtGesamtZeit")->setText("60");
            e.findChild<QPushButton*>("cmdAccept")->click();
            EXPECT_TRUE(e.isVisible());
            e.findChild<QPushButton*>("cmdCancel")->click();
        },
        &ran);
    w->toolbarButtonClick(QStringLiteral("new"));
    ASSERT_TRUE(ran);
    EXPECT_EQ(prompt.texts(), QStringList{"Wählen Sie mindestens eine Datei aus!"});
    EXPECT_EQ(rows(table), 1);
    EXPECT_EQ(list->topLevelItemCount(), 1);
}

// The editor and the dialogs it opens, in the main window at its normal size:
// fixed frames without minimise or maximise buttons, each dialog owned by the
// window it belongs to; the editor in the middle of the screen, the day
// picker and the read-only object view centred on the editor.
TEST_P(EditorEndToEnd, ItsDialogsAreFixedOwnedAndCentred)
{
    const int level = GetParam();
    if (level == 3)
        addBild(QStringLiteral("SEE"));
    else
        addDatei(QStringLiteral("ENERGIE"));
    window->showNormal();
    window->setGeometry(0, 0, 1280, 1000);
    frmBalanceTimer2* w = openFromMenu(level);
    ASSERT_TRUE(w);
    bool ran = false;
    int dialogsSeen = 0;
    whenEditorShows(
        [&](frmBalanceTimer2Edit& e) {
            expectDialogFrame(&e, true);
            expectOwnedBy(&e, window.get());
            expectCentredOn(&e, e.screen()->availableGeometry());
            // A dialog of the editor, checked and closed once it opens.
            const auto checkNextDialog = [&](const QString& form) {
                test::whenModalOpens(
                    &e, form,
                    [&](QWidget* dialog) {
                        ++dialogsSeen;
                        expectDialogFrame(dialog, true);
                        expectOwnedBy(dialog, &e);
                        expectCentredOn(dialog, e.frameGeometry());
                        dialog->close();
                    },
                    kGenerous);
            };

            checkNextDialog(QStringLiteral("frmTage"));
            e.findChild<QRadioButton*>("optTaeglich_1")->click();
            e.findChild<QPushButton*>("cmdTage")->click();

            if (level == 3) {
                checkNextDialog(QStringLiteral("frmBalance3Edit"));
                auto* candidates = e.findChild<QTreeWidget*>("lvwDatei");
                candidates->setCurrentItem(candidates->topLevelItem(0));
                e.showObject(false);
            }
            QTest::keyClick(&e, Qt::Key_Escape);
            ran = true;
        },
        &ran);
    w->toolbarButtonClick(QStringLiteral("new"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(dialogsSeen, level == 3 ? 2 : 1);
}

// The single days are kept in a column of 255 characters: a list that fills it
// is stored, a longer one is refused by the database, naming the field as the
// editor labels it, and the editor says that nothing was saved.
TEST_P(EditorEndToEnd, SingleDaysLongerThanTheirColumnAreNotSaved)
{
    const int level = GetParam();
    const QString table = tableOf(level);
    frmBalanceTimer2* w = openWithOneObject(level);
    ASSERT_TRUE(w);

    const struct
    {
        QString days;
        bool stored;
    } cases[] = {
        {QStringLiteral("1,").repeated(146) + u'1', false}, // 293 characters
        {QStringLiteral("1,").repeated(127) + u'1', true},  // 255
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days.size());
        prompt.clear();
        bool ran = false;
        bool stayedOpen = false;
        whenEditorShows(
            [&](frmBalanceTimer2Edit& e) {
                choose(e, 0);
                e.findChild<QTimeEdit*>("DTPAnfangZeit")->setTime(QTime(7, 59));
                e.findChild<QLineEdit*>("txtGesamtZeit")->setText("60");
                e.findChild<QRadioButton*>("optTaeglich_1")->click();
                e.findChild<QLineEdit*>("txtTaeglichTageEinzel")->setText(c.days);
                e.findChild<QPushButton*>("cmdAccept")->click();
                stayedOpen = e.isVisible();
                if (stayedOpen)
                    e.findChild<QPushButton*>("cmdCancel")->click();
            },
            &ran);
        w->toolbarButtonClick(QStringLiteral("new"));
        ASSERT_TRUE(ran);
        if (c.stored) {
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
            EXPECT_EQ(rows(table), 1);
            RecordsetPtr rs;
            gcnnDB().queryNative(QStringLiteral("SELECT TaeglichTageEinzel FROM %1").arg(table),
                                 rs);
            EXPECT_EQ(rs ? textOf(rs->value(0)) : QString(), c.days);
            continue;
        }
        EXPECT_EQ(prompt.texts(),
                  (QStringList{QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank "
                                              "(Das Feld „Einzelne Tage“ fasst höchstens 255 "
                                              "Zeichen)."),
                               QStringLiteral("Daten wurden nicht gespeichert!")}));
        ASSERT_EQ(prompt.messages().size(), 2u);
        EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(prompt.messages()[1].icon, MsgIcon::Information);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(rows(table), 0);
        EXPECT_EQ(w->lvwTimerListe()->topLevelItemCount(), 0);
    }
}

// The editor's times and dates as a user types into them: a click into one of
// their parts, then keys. The field shows what was typed and the entry keeps it.
TEST_P(EditorEndToEnd, TimesAndDatesTypedAreShownAndStored)
{
    const int level = GetParam();
    const QString table = tableOf(level);
    frmBalanceTimer2* w = openWithOneObject(level);
    ASSERT_TRUE(w);

    // The editor opens at 07:59 with "Einmalig um" 00:00:00, the start at
    // 08:05:00 on 05.03.2024.
    struct Case
    {
        const char* field;
        int caret; // where the click puts the caret
        const char* keys;
        const char* shown;
        const char* column;
        const char* stored;
    };
    const Case cases[] = {
        // into the hour, between its digits: the whole time
        {"DTPHaeufigkeitProTagEinmal", 1, "04:57:00", "04:57:00", "HaeufigkeitProTagEinmal",
         "30.12.1899 04:57:00"},
        {"DTPHaeufigkeitProTagEinmal", 0, "4:57", "04:57:00", "HaeufigkeitProTagEinmal",
         "30.12.1899 04:57:00"},
        {"DTPHaeufigkeitProTagEinmal", 7, "45", "00:00:45", "HaeufigkeitProTagEinmal",
         "30.12.1899 00:00:45"},
        {"DTPAnfangZeit", 4, "30", "08:30:00", "AnfangDatum", "05.03.2024 08:30:00"},
        // the month of the start date
        {"txtAnfangDatum", 4, "4", "05.04.2024", "AnfangDatum", "05.04.2024 08:05:00"},
        {"txtAnfangDatum", 1, "07.04.2024", "07.04.2024", "AnfangDatum", "07.04.2024 08:05:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.keys);
        prompt.clear();
        bool ran = false;
        QString shown;
        whenEditorShows(
            [&](frmBalanceTimer2Edit& e) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(&e));
                choose(e, 0);
                e.findChild<QLineEdit*>("txtGesamtZeit")->setText("60");
                auto* field = e.findChild<QWidget*>(QString::fromLatin1(c.field));
                clickAtCaret(field, c.caret);
                EXPECT_TRUE(field->hasFocus());
                QTest::keyClicks(field, QString::fromLatin1(c.keys));
                shown = textOfField(field)->text();
                e.findChild<QPushButton*>("cmdAccept")->click();
                if (e.isVisible()) {
                    ADD_FAILURE() << "the editor stayed open";
                    e.findChild<QPushButton*>("cmdCancel")->click();
                }
            },
            &ran);
        w->toolbarButtonClick(QStringLiteral("new"));
        ASSERT_TRUE(ran);
        EXPECT_EQ(shown.toStdString(), c.shown);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
        RecordsetPtr rs;
        gcnnDB().queryNative(QStringLiteral("SELECT %1 FROM %2").arg(c.column, table), rs);
        EXPECT_EQ(rs ? rs->value(0).toDateTime().toString("dd.MM.yyyy HH:mm:ss").toStdString()
                     : "<none>",
                  c.stored);
        gcnnDB().executeNative(QStringLiteral("DELETE FROM %1").arg(table));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EditorEndToEnd, ::testing::Values(2, 3));

} // namespace
