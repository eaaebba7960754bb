// The recurring-entry editor offscreen, found by its controls' names: the
// defaults of a new entry, the option groups' transitions, the spin controls,
// the day picker, and saves that go to the database and come back.
#include "frmBalanceTimer2Edit.h"
#include "../list/RecurringFixture.h"
#include "AddressTabs.h"
#include "Clock.h"
#include "Database.h"
#include "KovatDateBox.h"
#include "ModZerin.h"
#include "RecurringTimerWindows.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "Twips.h"
#include "UpDown.h"
#include "UserLocale.h"
#include "WindowRegistry.h"
#include "frmDatumWaehlen.h"
#include "frmTage.h"

#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;
using Group = frmBalanceTimer2Edit::Group;

namespace {

// The list window that opened the editor: counts its reloads.
class FakeList final : public QWidget, public ITimerListWindow
{
public:
    // The editor sees only the ITimerListWindow side. lngBETimer answers 2, and the setters ignore
    // their arguments.
    qint32 lngBETimer() const override { return 2; }
    void setLngBETimer(qint32) override {}
    // The tests read reloads as the number of saves that reached the database: it stays 0 after
    // refused or failed saves and grows by one after each stored save.
    void AktualisierenTimerListe() override { ++reloads; }
    void setListRefreshEnabled(bool) override {}
    int reloads = 0;
};

class EditorTest : public ::testing::Test
{
public:
    // The database connects first, so the ASSERT ends the test before any window is built without
    // one. The fake clock reads 14:03:27 on 05.03.2024, and every new-entry default below comes
    // from it, such as the proposed start 14:09. The registry is emptied and refilled, so create()
    // finds the editor and its related windows by name.
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 27)));
        WindowRegistry::instance().clear();
        registerRecurringTimerWindows();
    }
    void TearDown() override
    {
        // Deletes every window the registry still holds, the editor among them, which nulls the
        // QPointer.
        qDeleteAll(WindowRegistry::instance().windows());
        WindowRegistry::instance().clear();
        setClock(nullptr);
        resetUserLocale();
    }

    // Opens the editor as a list window does, without showing it.
    frmBalanceTimer2Edit* open(qint32 level, qint32 id = 0)
    {
        // The editor comes from the registry by name, the way a list window creates it;
        // qobject_cast gives the concrete type for the setters below.
        auto* e = qobject_cast<frmBalanceTimer2Edit*>(
            WindowRegistry::instance().create(QStringLiteral("frmBalanceTimer2Edit")));
        e->setLngBETimer(level);
        e->setCallingForm(&list);
        e->setLngTimerID(id);
        e->setAcceptCaption(id ? QStringLiteral("&Übernehmen") : QStringLiteral("&Hinzufügen"));
        e->setCaption(QStringLiteral("Timer BE %1 %2").arg(level).arg(id ? "bearbeiten" : "neu"));
        e->Init_Form();
        // A new entry stops after Init_Form. An edit then loads the candidates for the level, and
        // after that the stored row with this id.
        if (id) {
            e->init_Datei_Timer(level);
            e->init_Timer(level);
        }
        editor = e;
        return e;
    }
    // Shows the editor as the active window, where leaving a box applies its
    // rule; false when it did not become active.
    bool showActive()
    {
        // Qt delivers focus-in and focus-out events only inside the active window. Without this,
        // the setFocus calls in the tests would apply no leave rule.
        editor->show();
        editor->activateWindow();
        return QTest::qWaitForWindowActive(editor);
    }
    template <typename T> T* c(const char* name) const
    {
        // EXPECT rather than ASSERT: a name not found is reported, but the null pointer still goes
        // back to the caller.
        T* w = editor->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    QLineEdit* box(const char* name) const { return c<QLineEdit>(name); }
    QRadioButton* opt(const char* group, int i) const
    {
        // Option buttons are named group_index, so opt("optHaeufigkeit", 1) finds
        // "optHaeufigkeit_1".
        return c<QRadioButton>(QStringLiteral("%1_%2").arg(group).arg(i).toLatin1().constData());
    }
    // Keys are the UserRole data of column 0, such as "4K" for object 4; texts are the visible
    // names.
    static QStringList keysOf(const QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return out;
    }
    static QStringList textsOf(const QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    }
    // Chooses candidates by key, in this order, with the add button.
    void choose(const QStringList& keys)
    {
        // For each key, the matching item becomes the only selection and the current item, and the
        // add button takes it. A key that matches nothing leaves the earlier selection for the
        // click. A repeated key clicks add again for the same candidate.
        auto* candidates = c<QTreeWidget>("lvwDatei");
        for (const QString& key : keys) {
            for (int i = 0; i < candidates->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = candidates->topLevelItem(i);
                if (item->data(0, Qt::UserRole).toString() == key) {
                    candidates->clearSelection();
                    candidates->setCurrentItem(item);
                    item->setSelected(true);
                }
            }
            c<QPushButton>("cmdDateiAdd")->click();
        }
    }
    static QVariant column(const QString& table, const QString& col, qint32 id)
    {
        RecordsetPtr rs;
        // Timer3 rows are keyed by Timer3ID, and every other table here by Timer2ID.
        const QString key = table == QLatin1String("Timer3") ? "Timer3ID" : "Timer2ID";
        gcnnDB().queryNative(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(col, table, key).arg(id), rs);
        // Returns an empty QVariant when the query gave no recordset.
        return rs ? rs->value(0) : QVariant();
    }
    static int rows(const QString& table)
    {
        RecordsetPtr rs;
        gcnnDB().queryNative(QStringLiteral("SELECT Count(*) FROM %1").arg(table), rs);
        // -1 marks a count query that gave no recordset.
        return rs ? rs->value(0).toInt() : -1;
    }
    static void addDateiNr(qint32 nr, const QString& name, bool be5)
    {
        // BE is written as 5 for a level-5 object and as NULL otherwise; sqlText supplies the
        // quoted name.
        gcnnDB().executeNative(
            QStringLiteral("INSERT INTO Datei (DateiNr, Datei, BE) VALUES (%1, %2, %3)")
                .arg(nr)
                .arg(sqlText(name), be5 ? QStringLiteral("5") : QStringLiteral("NULL")));
    }

    TestFolder folder;
    // The tests read every message the editor raised from here, with its text, icon and buttons,
    // and clear it between steps.
    ScriptedPrompt prompt;
    FakeClock clock;
    FakeList list;
    // QPointer turns null when the editor is deleted, so tests can check whether the dialog still
    // exists after a save or Esc.
    QPointer<frmBalanceTimer2Edit> editor;
};

TEST_F(EditorTest, ANewEntryOpensWithItsDefaults)
{
    // The names are added out of order, and one belongs to level 5, to show the sorting and
    // filtering below.
    addDateiNr(3, QStringLiteral("Beta"), false);
    addDateiNr(4, QStringLiteral("Alpha"), false);
    addDateiNr(5, QStringLiteral("Fünf"), true);
    open(2);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Timer BE 2 neu"));
    EXPECT_EQ(c<QPushButton>("cmdAccept")->text(), QStringLiteral("&Hinzufügen"));

    // Opened at 14:03:27: both times 14:09:00, both dates today.
    EXPECT_EQ(c<QTimeEdit>("DTPAnfangZeit")->time(), QTime(14, 9));
    // Both times are the proposed start: 14:03:27 loses its seconds and gains six minutes.
    EXPECT_EQ(c<QTimeEdit>("DTPEndeZeit")->time(), QTime(14, 9));
    EXPECT_EQ(box("txtAnfangDatum")->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(box("txtEndeDatum")->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(c<QTimeEdit>("DTPHaeufigkeitProTagEinmal")->time(), QTime(0, 0));
    EXPECT_EQ(c<QTimeEdit>("DTPHaeufigkeitProTagStart")->time(), QTime(0, 0));
    EXPECT_EQ(c<QTimeEdit>("DTPHaeufigkeitProTagEnde")->time(), QTime(23, 59, 59));

    const struct
    {
        const char* name;
        const char* text;
        bool enabled;
    } boxes[] = {
        {"txtTaeglichTageAlle", "1", true},
        {"txtTaeglichTageEinzel", "", false},
        {"txtWoechentlichWochenAlle", "1", true},
        {"txtMonatlichTageAlle", "1", true},
        {"txtMonatlichMonateAlle", "1", true},
        {"txtMonatlichTageAmMonateAlle", "1", false},
        {"txtJaehrlichTageAlle", "1", true},
        {"txtJaehrlichMonateAlle", "1", true},
        {"txtJaehrlichJahreAlle", "1", true},
        {"txtHaeufigkeitProTagJede", "1", false},
        {"txtGesamtZeit", "0", true},
        {"txtEndeDatum", "05.03.2024", false},
    };
    // Under the default options, the single days, the monthly weekday count, the interval and the
    // end date start disabled.
    for (const auto& b : boxes) {
        EXPECT_EQ(box(b.name)->text(), QString::fromUtf8(b.text)) << b.name;
        EXPECT_EQ(box(b.name)->isEnabled(), b.enabled) << b.name;
    }
    const struct
    {
        const char* name;
        bool enabled;
    } others[] = {{"cmdTage", false},
                  {"UpDoTaeglich", true},
                  {"UpDoMonatlichTageAmMonateAlle", false},
                  {"cboMonatlichTageAm", false},
                  {"cboMonatlichTageAmTage", false},
                  {"DTPHaeufigkeitProTagEinmal", true},
                  {"UpDoHaeufigkeitProTagJede", false},
                  {"cboHaeufigkeitProTagEinheit", false},
                  {"DTPHaeufigkeitProTagStart", false},
                  {"DTPHaeufigkeitProTagEnde", false},
                  {"cboZeitEinheit", true},
                  {"cmdDatePickBalEnde", false},
                  {"DTPEndeZeit", false}};
    for (const auto& o : others)
        EXPECT_EQ(c<QWidget>(o.name)->isEnabled(), o.enabled) << o.name;

    // Option 0 is chosen in each group except the end-date group, whose option 1 keeps the end
    // date off.
    EXPECT_EQ(editor->selectedOption(Group::Haeufigkeit), 0);
    EXPECT_EQ(editor->selectedOption(Group::Taeglich), 0);
    EXPECT_EQ(editor->selectedOption(Group::Monatlich), 0);
    EXPECT_EQ(editor->selectedOption(Group::HaeufigkeitProTag), 0);
    EXPECT_EQ(editor->selectedOption(Group::Enddatum), 1);
    EXPECT_EQ(c<QComboBox>("cboHaeufigkeitProTagEinheit")->currentText(),
              QStringLiteral("Stunde(n)"));
    EXPECT_EQ(c<QComboBox>("cboZeitEinheit")->currentText(), QStringLiteral("Sekunden"));
    // -1: no weekday position is preselected.
    EXPECT_EQ(c<QComboBox>("cboMonatlichTageAm")->currentIndex(), -1);
    for (const char* chk : {"chkMo", "chkDi", "chkMi", "chkDo", "chkFr", "chkSa", "chkSo"})
        EXPECT_FALSE(c<QCheckBox>(chk)->isChecked()) << chk;
    EXPECT_FALSE(c<QGroupBox>("frmTaeglich")->isHidden());
    for (const char* hidden : {"frmWoechentlich", "frmMonatlich", "frmJaehrlich"})
        EXPECT_TRUE(c<QGroupBox>(hidden)->isHidden()) << hidden;

    // The shared pool by name, nothing chosen (the BE 1 window is not open), the
    // one text address "Ausgänge".
    EXPECT_EQ(textsOf(c<QTreeWidget>("lvwDatei")), (QStringList{"Alpha", "Beta"}));
    // Keys follow the sorted names, object 4 "Alpha" before object 3 "Beta". The level-5 object
    // "Fünf" is not offered at level 2.
    EXPECT_EQ(keysOf(c<QTreeWidget>("lvwDatei")), (QStringList{"4K", "3K"}));
    EXPECT_FALSE(c<QTreeWidget>("lvwDatei")->currentItem());
    EXPECT_EQ(c<QTreeWidget>("lvwDateiNrListe")->topLevelItemCount(), 0);
    EXPECT_EQ(textsOf(c<QTreeWidget>("TEXT_ADRESSEN_FELD")), QStringList{"Ausgänge"});
    EXPECT_EQ(c<QTreeWidget>("BILD_ADRESSEN_FELD")->topLevelItemCount(), 0);
    EXPECT_TRUE(prompt.texts().isEmpty());

    // With the BE 1 window open the first candidate is selected; level 5 offers
    // only the file objects of BE 5.
    QWidget be1;
    // Any widget registered under the BE 1 window's name is enough for the reload to select the
    // first candidate.
    registerWindow(&be1, QStringLiteral("frmBalance1"));
    editor->init_Datei_Timer(2);
    ASSERT_TRUE(c<QTreeWidget>("lvwDatei")->currentItem());
    EXPECT_EQ(c<QTreeWidget>("lvwDatei")->currentItem()->text(0), QStringLiteral("Alpha"));
    // Reloading for level 5 replaces the candidates with the level-5 objects only.
    editor->init_Datei_Timer(5);
    EXPECT_EQ(textsOf(c<QTreeWidget>("lvwDatei")), QStringList{"Fünf"});
}

TEST_F(EditorTest, OptionGroupsMoveBetweenTheirStates)
{
    using Step = std::function<void(EditorTest&)>;
    const struct
    {
        const char* what;
        Step act;
        Step check;
    } cases[] = {
        {"weekly days reset when the frequency changes",
         [](EditorTest& t) {
             t.opt("optHaeufigkeit", 1)->click();
             t.c<QCheckBox>("chkMo")->setChecked(true);
             t.c<QCheckBox>("chkFr")->setChecked(true);
             t.box("txtWoechentlichWochenAlle")->setText("3");
             t.opt("optHaeufigkeit", 0)->click();
             t.opt("optHaeufigkeit", 1)->click();
         },
         [](EditorTest& t) {
             EXPECT_FALSE(t.c<QCheckBox>("chkMo")->isChecked());
             EXPECT_FALSE(t.c<QCheckBox>("chkFr")->isChecked());
             EXPECT_EQ(t.box("txtWoechentlichWochenAlle")->text(), "1");
             EXPECT_FALSE(t.c<QGroupBox>("frmWoechentlich")->isHidden());
             EXPECT_TRUE(t.c<QGroupBox>("frmTaeglich")->isHidden());
         }},
        {"single days go when another frequency is chosen",
         [](EditorTest& t) {
             t.opt("optTaeglich", 1)->click();
             t.box("txtTaeglichTageEinzel")->setText("3,17");
             t.opt("optHaeufigkeit", 1)->click();
         },
         [](EditorTest& t) {
             EXPECT_EQ(t.editor->selectedOption(Group::Taeglich), 0);
             EXPECT_EQ(t.box("txtTaeglichTageEinzel")->text(), "");
             EXPECT_EQ(t.box("txtTaeglichTageAlle")->text(), "1");
         }},
        {"single days disable the count and set it to 1",
         [](EditorTest& t) {
             t.box("txtTaeglichTageAlle")->setText("4");
             t.opt("optTaeglich", 1)->click();
         },
         [](EditorTest& t) {
             EXPECT_EQ(t.box("txtTaeglichTageAlle")->text(), "1");
             EXPECT_FALSE(t.box("txtTaeglichTageAlle")->isEnabled());
             EXPECT_FALSE(t.c<QWidget>("UpDoTaeglich")->isEnabled());
             EXPECT_TRUE(t.box("txtTaeglichTageEinzel")->isEnabled());
             EXPECT_TRUE(t.c<QWidget>("cmdTage")->isEnabled());
         }},
        {"an option selected in code runs its behaviour although selected already",
         [](EditorTest& t) {
             t.opt("optTaeglich", 1)->click();
             t.box("txtTaeglichTageAlle")->setText("9");
             t.editor->selectOption(Group::Taeglich, 1);
         },
         [](EditorTest& t) { EXPECT_EQ(t.box("txtTaeglichTageAlle")->text(), "1"); }},
        {"every n: interval controls on; a frequency returns to once but keeps them",
         [](EditorTest& t) {
             t.opt("optHaeufigkeitProTag", 1)->click();
             for (const char* on : {"txtHaeufigkeitProTagJede", "UpDoHaeufigkeitProTagJede",
                                    "cboHaeufigkeitProTagEinheit", "DTPHaeufigkeitProTagStart",
                                    "DTPHaeufigkeitProTagEnde"})
                 EXPECT_TRUE(t.c<QWidget>(on)->isEnabled()) << on;
             EXPECT_FALSE(t.c<QWidget>("DTPHaeufigkeitProTagEinmal")->isEnabled());
             t.box("txtHaeufigkeitProTagJede")->setText("5");
             t.c<QComboBox>("cboHaeufigkeitProTagEinheit")->setCurrentIndex(0);
             t.opt("optHaeufigkeit", 2)->click();
         },
         [](EditorTest& t) {
             EXPECT_EQ(t.editor->selectedOption(Group::HaeufigkeitProTag), 0);
             EXPECT_EQ(t.box("txtHaeufigkeitProTagJede")->text(), "5");
             EXPECT_EQ(t.c<QComboBox>("cboHaeufigkeitProTagEinheit")->currentIndex(), 0);
             EXPECT_FALSE(t.box("txtHaeufigkeitProTagJede")->isEnabled());
         }},
        {"endless sets the run length to 0 and disables it; once enables it with 0",
         [](EditorTest& t) {
             t.box("txtGesamtZeit")->setText("45");
             t.opt("optHaeufigkeitProTag", 2)->click();
             EXPECT_EQ(t.box("txtGesamtZeit")->text(), "0");
             EXPECT_FALSE(t.box("txtGesamtZeit")->isEnabled());
             EXPECT_FALSE(t.c<QWidget>("cboZeitEinheit")->isEnabled());
             t.opt("optHaeufigkeitProTag", 0)->click();
         },
         [](EditorTest& t) {
             EXPECT_EQ(t.box("txtGesamtZeit")->text(), "0");
             EXPECT_TRUE(t.box("txtGesamtZeit")->isEnabled());
             EXPECT_TRUE(t.c<QWidget>("cboZeitEinheit")->isEnabled());
         }},
        {"an interval of 0 becomes 1 at any per-day click",
         [](EditorTest& t) {
             t.opt("optHaeufigkeitProTag", 1)->click();
             t.box("txtHaeufigkeitProTagJede")->setText("0");
             // Clicking the option already chosen is enough for the repair.
             t.opt("optHaeufigkeitProTag", 1)->click();
         },
         [](EditorTest& t) { EXPECT_EQ(t.box("txtHaeufigkeitProTagJede")->text(), "1"); }},
        {"an end date fills an empty box with today and enables it",
         [](EditorTest& t) {
             // Empties the end-date box, so the click has to fill it.
             t.editor->mcsDB_EndeDatum()->setTextFormated(QString());
             t.opt("optEnddatum", 0)->click();
         },
         [](EditorTest& t) {
             EXPECT_EQ(t.box("txtEndeDatum")->text(), "05.03.2024");
             EXPECT_TRUE(t.box("txtEndeDatum")->isEnabled());
             EXPECT_TRUE(t.c<QWidget>("cmdDatePickBalEnde")->isEnabled());
             EXPECT_TRUE(t.c<QWidget>("DTPEndeZeit")->isEnabled());
         }},
        {"an end date already in the box stays",
         [](EditorTest& t) {
             t.editor->mcsDB_EndeDatum()->setTextFormated("24.12.2024");
             t.opt("optEnddatum", 0)->click();
             t.opt("optEnddatum", 1)->click();
         },
         [](EditorTest& t) {
             EXPECT_EQ(t.box("txtEndeDatum")->text(), "24.12.2024");
             EXPECT_FALSE(t.box("txtEndeDatum")->isEnabled());
         }},
        {"the k-th weekday enables its row without a selection",
         [](EditorTest& t) {
             t.opt("optHaeufigkeit", 2)->click();
             t.box("txtMonatlichTageAlle")->setText("15");
             t.opt("optMonatlich", 1)->click();
         },
         [](EditorTest& t) {
             EXPECT_EQ(t.box("txtMonatlichTageAlle")->text(), "1");
             EXPECT_FALSE(t.box("txtMonatlichTageAlle")->isEnabled());
             EXPECT_TRUE(t.c<QWidget>("cboMonatlichTageAm")->isEnabled());
             EXPECT_EQ(t.c<QComboBox>("cboMonatlichTageAm")->currentIndex(), -1);
             EXPECT_EQ(t.c<QComboBox>("cboMonatlichTageAmTage")->currentIndex(), -1);
             EXPECT_TRUE(t.c<QWidget>("UpDoMonatlichTageAmMonateAlle")->isEnabled());
         }},
    };
    // Each case gets its own editor, so no state carries over; SCOPED_TRACE names the case in any
    // failure.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        open(2);
        step.act(*this);
        step.check(*this);
        // Deleting through the QPointer nulls it before the next open.
        delete editor.data();
    }
}

TEST_F(EditorTest, SpinControlsAndLeaveRulesWorkOnTheirOwnBox)
{
    open(2);
    auto up = [&](const char* spin) { c<UpDown>(spin)->upButton()->click(); };
    auto down = [&](const char* spin) { c<UpDown>(spin)->downButton()->click(); };

    // UpDown3 belongs to the weekly count: "abc" goes up to 1, and down from 1 keeps 1.
    box("txtWoechentlichWochenAlle")->setText("abc");
    up("UpDown3");
    EXPECT_EQ(box("txtWoechentlichWochenAlle")->text(), "1");
    down("UpDown3");
    EXPECT_EQ(box("txtWoechentlichWochenAlle")->text(), "1");
    // UpDown2 changes only the yearly month count; the yearly day count stays 1.
    box("txtJaehrlichMonateAlle")->setText("12");
    up("UpDown2");
    EXPECT_EQ(box("txtJaehrlichMonateAlle")->text(), "13");
    EXPECT_EQ(box("txtJaehrlichTageAlle")->text(), "1");

    opt("optHaeufigkeitProTag", 1)->click();
    // 30 hours is above the interval's limit of 23, so up leaves it and down still subtracts one.
    box("txtHaeufigkeitProTagJede")->setText("30");
    up("UpDoHaeufigkeitProTagJede");
    EXPECT_EQ(box("txtHaeufigkeitProTagJede")->text(), "30");
    down("UpDoHaeufigkeitProTagJede");
    EXPECT_EQ(box("txtHaeufigkeitProTagJede")->text(), "29");

    // Leaving the interval box or the run length applies the limits.
    ASSERT_TRUE(showActive());
    // Focus moves from the interval to the run length, then to the daily count, and each move out
    // of a box applies that box's rule. The interval of 29 hours caps to 23, and 90000 seconds
    // caps to 86399.
    box("txtHaeufigkeitProTagJede")->setFocus();
    box("txtGesamtZeit")->setText("90000");
    box("txtGesamtZeit")->setFocus();
    EXPECT_EQ(box("txtHaeufigkeitProTagJede")->text(), "23");
    box("txtTaeglichTageAlle")->setFocus();
    EXPECT_EQ(box("txtGesamtZeit")->text(), "86399");
    // The daily count's leave rule turns 0.5 into 1 when focus moves to the run length.
    box("txtTaeglichTageAlle")->setText("0.5");
    box("txtGesamtZeit")->setFocus();
    EXPECT_EQ(box("txtTaeglichTageAlle")->text(), "1");
}

TEST_F(EditorTest, ASpinBeyondACountReportsAnOverflowAndKeepsTheTypedNumber)
{
    open(2);
    opt("optHaeufigkeitProTag", 1)->click(); // enables the interval
    const QString twenty = QStringLiteral("99999999999999999999");
    const struct
    {
        const char* box;
        const char* spin;
        // The icon the overflow message is expected with; it is not the same for every box.
        MsgIcon icon;
        int monatlich; // the monthly option that enables the box
    } controls[] = {
        {"txtTaeglichTageAlle", "UpDoTaeglich", MsgIcon::None, 0},
        {"txtWoechentlichWochenAlle", "UpDown3", MsgIcon::Critical, 0},
        {"txtMonatlichTageAlle", "UpDoMonatlichTageAlle", MsgIcon::Critical, 0},
        {"txtMonatlichMonateAlle", "UpDoMonatlichMonateAlle", MsgIcon::Critical, 0},
        {"txtMonatlichTageAmMonateAlle", "UpDoMonatlichTageAmMonateAlle", MsgIcon::Critical, 1},
        {"txtJaehrlichTageAlle", "UpDown1", MsgIcon::None, 0},
        {"txtJaehrlichMonateAlle", "UpDown2", MsgIcon::None, 0},
        {"txtJaehrlichJahreAlle", "UpDown4", MsgIcon::None, 0},
        {"txtHaeufigkeitProTagJede", "UpDoHaeufigkeitProTagJede", MsgIcon::None, 0},
    };
    for (const auto& control : controls) {
        opt("optMonatlich", control.monatlich)->click();
        auto* spin = c<UpDown>(control.spin);
        ASSERT_TRUE(spin->isEnabled()) << control.spin;
        // Up on the interval stays above the unit's limit without a word; the
        // other counts have no upper limit but the range of a count.
        const bool interval =
            QLatin1String(control.spin) == QLatin1String("UpDoHaeufigkeitProTagJede");
        for (QToolButton* arrow : {spin->upButton(), spin->downButton()}) {
            // Cleared before each click, so exactly one message per overflowing click is expected.
            prompt.clear();
            box(control.box)->setText(twenty);
            arrow->click();
            // An overflow leaves the typed twenty digits in the box.
            EXPECT_EQ(box(control.box)->text(), twenty) << control.spin;
            // Up on the interval above its limit is no step, so no message is raised.
            if (interval && arrow == spin->upButton()) {
                EXPECT_TRUE(prompt.messages().empty()) << control.spin;
                continue;
            }
            ASSERT_EQ(prompt.messages().size(), 1u) << control.spin;
            EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Überlauf")) << control.spin;
            EXPECT_EQ(prompt.messages()[0].icon, control.icon) << control.spin;
            EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK) << control.spin;
        }
        // The largest count is still reached by the arrow, in plain digits.
        prompt.clear();
        // 21.5 hours is below the interval's limit of 23, so up gives 22.5. The other boxes step
        // 2147483646 to the largest 32-bit count with no message.
        box(control.box)->setText(interval ? QStringLiteral("21.5") : QStringLiteral("2147483646"));
        spin->upButton()->click();
        EXPECT_EQ(box(control.box)->text(),
                  interval ? QStringLiteral("22.5") : QStringLiteral("2147483647"))
            << control.spin;
        EXPECT_TRUE(prompt.messages().empty()) << control.spin;
    }

    // Leaving the interval or the run length applies the unit's limits to a
    // number of any length.
    ASSERT_TRUE(showActive());
    // 400 nines cap like shorter numbers: 23 hours for the interval and 86399 seconds for the run
    // length.
    box("txtHaeufigkeitProTagJede")->setText(QString(400, u'9'));
    box("txtGesamtZeit")->setText(QString(400, u'9'));
    box("txtHaeufigkeitProTagJede")->setFocus();
    box("txtGesamtZeit")->setFocus();
    EXPECT_EQ(box("txtHaeufigkeitProTagJede")->text(), QStringLiteral("23"));
    box("txtTaeglichTageAlle")->setFocus();
    EXPECT_EQ(box("txtGesamtZeit")->text(), QStringLiteral("86399"));
}

TEST_F(EditorTest, AHugeNumberInAnyBoxIsRefusedOrCappedAndNeverStored)
{
    addDateiNr(4, QStringLiteral("Alpha"), false);
    const QString twenty = QStringLiteral("99999999999999999999");
    const QString overflow = QStringLiteral("Überlauf");
    // The midnight check's message; the run length typed here starts at the default once-time
    // 00:00.
    const QString midnight = QStringLiteral("Die Balancierungsdauer überschreitet 23:59:59. Sie "
                                            "können nicht über Mitternacht balancieren!");
    const QString rhythm = QStringLiteral(
        "Die Balancierungsdauer überschreitet den Rhytmus unter 'Häufigkeit pro Tag'!");
    // The editor opened afresh for a new entry of "Alpha".
    const auto newEntryOfAlpha = [&] {
        // The first call finds no editor, and deleting nullptr does nothing.
        delete editor.data();
        prompt.clear();
        open(2);
        choose({"4K"});
    };
    using Setup = std::function<void()>;
    // Each setup enables its row's box. Daily needs nothing, weekly also needs a weekday to pass
    // its check, and the monthly weekday row needs both of its choices.
    const Setup daily = [] {};
    const Setup weekly = [&] {
        opt("optHaeufigkeit", 1)->click();
        c<QCheckBox>("chkMo")->setChecked(true);
    };
    const Setup monthly = [&] { opt("optHaeufigkeit", 2)->click(); };
    const Setup monthlyWeekday = [&] {
        opt("optHaeufigkeit", 2)->click();
        opt("optMonatlich", 1)->click();
        c<QComboBox>("cboMonatlichTageAm")->setCurrentIndex(0);
        c<QComboBox>("cboMonatlichTageAmTage")->setCurrentIndex(1);
    };
    const Setup yearly = [&] { opt("optHaeufigkeit", 3)->click(); };
    const Setup everyHours = [&] { opt("optHaeufigkeitProTag", 1)->click(); };
    // Typed and saved at once, without leaving the box: the save refuses the
    // number with the overflow of its conversion, or a check refuses the run
    // it would make.
    const struct
    {
        const char* box;
        Setup setup;
        QString positive; // message for the number typed
        QString negative; // message for its negative
    } boxes[] = {
        {"txtTaeglichTageAlle", daily, overflow, overflow},
        {"txtWoechentlichWochenAlle", weekly, overflow, overflow},
        {"txtMonatlichTageAlle", monthly, overflow, overflow},
        {"txtMonatlichMonateAlle", monthly, overflow, overflow},
        {"txtMonatlichTageAmMonateAlle", monthlyWeekday, overflow, overflow},
        {"txtJaehrlichTageAlle", yearly, overflow, overflow},
        {"txtJaehrlichMonateAlle", yearly, overflow, overflow},
        {"txtJaehrlichJahreAlle", yearly, overflow, overflow},
        {"txtHaeufigkeitProTagJede", everyHours, overflow, rhythm},
        {"txtGesamtZeit", daily, midnight, overflow},
    };
    // Each box gets twenty nines, then their negative, in a fresh editor with a run length of 60,
    // so only the typed box can fail.
    for (const auto& b : boxes) {
        for (const bool negative : {false, true}) {
            const QString text = negative ? u'-' + twenty : twenty;
            const QString& message = negative ? b.negative : b.positive;
            const std::string name = b.box + std::string(negative ? " negative" : "");
            newEntryOfAlpha();
            box("txtGesamtZeit")->setText("60");
            b.setup();
            ASSERT_TRUE(box(b.box)->isEnabled()) << name;
            box(b.box)->setText(text);
            // The save runs at once, so no leave rule has capped the text.
            c<QPushButton>("cmdAccept")->click();
            ASSERT_EQ(prompt.messages().size(), 1u) << name;
            // Most boxes fail in their conversion with the overflow. The run length +twenty fails
            // the midnight check first, while -twenty passes the checks and then overflows. The
            // interval +twenty passes the rhythm check against 60 seconds and overflows, while
            // -twenty is below 60 seconds and fails that check.
            EXPECT_EQ(prompt.messages()[0].text, message) << name;
            // Check messages carry the information icon; the overflow carries none.
            EXPECT_EQ(prompt.messages()[0].icon,
                      message == overflow ? MsgIcon::None : MsgIcon::Information)
                << name;
            EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK) << name;
            // Nothing is stored, and the dialog stays open as a new entry with the typed text.
            EXPECT_EQ(rows("Timer2"), 0) << name;
            ASSERT_TRUE(editor) << name;
            EXPECT_EQ(editor->lngTimerID(), 0) << name;
            EXPECT_EQ(box(b.box)->text(), text) << name;
        }
    }
    EXPECT_EQ(list.reloads, 0);

    // Left before the save, the boxes with a rule on leaving are capped, and
    // the capped values are what is stored.
    newEntryOfAlpha();
    opt("optHaeufigkeitProTag", 1)->click();
    // With run-length unit 2 the cap is 23, equal to the interval's 23 hours, so the rhythm check
    // passes. Unit 0 would cap at 86399 seconds, above 23 hours.
    c<QComboBox>("cboZeitEinheit")->setCurrentIndex(2);
    ASSERT_TRUE(showActive());
    box("txtTaeglichTageAlle")->setText(u'-' + twenty);
    box("txtHaeufigkeitProTagJede")->setText(twenty);
    box("txtGesamtZeit")->setText(twenty);
    // Each setFocus leaves the previous box, and the move to the accept button leaves the run
    // length, so all three leave rules run.
    for (const char* name : {"txtTaeglichTageAlle", "txtHaeufigkeitProTagJede", "txtGesamtZeit"})
        box(name)->setFocus();
    c<QPushButton>("cmdAccept")->setFocus();
    // -twenty is below one and becomes 1; the other two cap at 23.
    EXPECT_EQ(box("txtTaeglichTageAlle")->text(), "1");
    EXPECT_EQ(box("txtHaeufigkeitProTagJede")->text(), "23");
    EXPECT_EQ(box("txtGesamtZeit")->text(), "23");
    c<QPushButton>("cmdAccept")->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    // The new row gets id 1, the id the column reads below use.
    ASSERT_EQ(rows("Timer2"), 1);
    EXPECT_EQ(column("Timer2", "TaeglichTageAlle", 1).toDouble(), 1.0);
    EXPECT_EQ(column("Timer2", "HaeufigkeitProTagJede", 1).toDouble(), 23.0);
    EXPECT_EQ(column("Timer2", "GesamtZeit", 1).toDouble(), 23.0);

    // A date box takes no number for a date.
    newEntryOfAlpha();
    box("txtGesamtZeit")->setText("60");
    editor->show();
    // The date box keeps twenty digits as typed. The save refuses them as a date, and the single
    // row from before stays the only one.
    box("txtAnfangDatum")->setText(twenty);
    c<QPushButton>("cmdAccept")->click();
    EXPECT_EQ(prompt.texts(), QStringList{"Sie haben ein ungültiges Datumsformat eigegeben!"});
    EXPECT_EQ(rows("Timer2"), 1);

    // A count stored too large in an earlier version shows as plain digits,
    // and a save refuses it as typed.
    delete editor.data();
    prompt.clear();
    // Row 5 holds a yearly count of 1e20, beyond any 32-bit count.
    ASSERT_TRUE(addEntry(2, 5,
                         {{"DateiNr", "4"},
                          {"DateiNrListe", "'4'"},
                          {"GesamtZeit", "30"},
                          {"HaeufigkeitProTag", "0"},
                          {"JaehrlichJahreAlle", "1e20"}}));
    open(2, 5);
    // The stored double shows as twenty-one plain digits.
    EXPECT_EQ(box("txtJaehrlichJahreAlle")->text(), QStringLiteral("100000000000000000000"));
    c<QPushButton>("cmdAccept")->click();
    EXPECT_EQ(prompt.texts(), QStringList{overflow});
    // The run length still holds its stored 30, so the refused save wrote nothing.
    EXPECT_EQ(column("Timer2", "GesamtZeit", 5).toDouble(), 30.0);
}

TEST_F(EditorTest, ACountIsStoredAsTheNumberItsSpinReads)
{
    // Under the German locale "1.500" is one and a half to the arrows; the
    // save stores the same number, not fifteen hundred.
    addDateiNr(4, QStringLiteral("Alpha"), false);
    open(2);
    choose({"4K"});
    box("txtGesamtZeit")->setText("60");
    opt("optHaeufigkeit", 3)->click();
    box("txtJaehrlichJahreAlle")->setText("1.500");
    box("txtJaehrlichTageAlle")->setText("1.500");
    // UpDown1 steps the yearly day count: 1.5 up gives 2.5. The year count keeps its typed
    // "1.500".
    c<UpDown>("UpDown1")->upButton()->click();
    EXPECT_EQ(box("txtJaehrlichTageAlle")->text(), "2.5");
    c<QPushButton>("cmdAccept")->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    ASSERT_EQ(rows("Timer2"), 1);
    EXPECT_EQ(column("Timer2", "JaehrlichJahreAlle", 1).toDouble(), 1.5);
    EXPECT_EQ(column("Timer2", "JaehrlichTageAlle", 1).toDouble(), 2.5);
}

// Semicolons, spaces, commas and hyphens all separate days. A hyphen makes no range, so "1-5"
// presses only 1 and 5. A leading zero such as 05 and days outside 1..31 press nothing, and "7.8"
// is no day at all.
TEST_F(EditorTest, TheDayPickerReadsAndWritesTheSingleDaysBox)
{
    const struct
    {
        const char* text;
        QList<int> pressed;
    } cases[] = {{"3; 17 -21", {3, 17, 21}},
                 {"1-5", {1, 5}},
                 {"05,10", {10}},
                 {"32,0,7", {7}},
                 {"7.8", {}},
                 {"", {}}};
    open(2);
    opt("optTaeglich", 1)->click();
    for (const auto& tc : cases) {
        box("txtTaeglichTageEinzel")->setText(QString::fromLatin1(tc.text));
        // Each picker reads the single-days box as it stands when the picker is built.
        frmTage picker;
        QList<int> pressed;
        for (int d = 1; d <= 31; ++d) {
            if (picker.dayButton(d)->isChecked())
                pressed << d;
            // Each button's "tag" property mirrors its pressed state as "1" or "0".
            EXPECT_EQ(picker.dayButton(d)->property("tag").toString(),
                      picker.dayButton(d)->isChecked() ? "1" : "0");
        }
        EXPECT_EQ(pressed, tc.pressed) << tc.text;
        // The text stays as typed until a button is clicked.
        EXPECT_EQ(picker.txtTage()->toPlainText(), QString::fromLatin1(tc.text));
    }

    // Clicks rewrite the text in order; Esc takes the text as it stands.
    box("txtTaeglichTageEinzel")->setText("31 1");
    {
        frmTage picker;
        // From "31 1", pressing 2 rewrites the text in ascending order, and pressing 31 again
        // unpresses it.
        picker.dayButton(2)->trigger();
        EXPECT_EQ(picker.txtTage()->toPlainText(), "1,2,31");
        picker.dayButton(31)->trigger();
        EXPECT_EQ(picker.txtTage()->toPlainText(), "1,2");
        picker.txtTage()->setPlainText("4 - 9;x");
        picker.show();
        // Esc closes the picker and writes its text back unchanged, invalid parts included.
        QTest::keyClick(&picker, Qt::Key_Escape);
        EXPECT_FALSE(picker.isVisible());
    }
    EXPECT_EQ(box("txtTaeglichTageEinzel")->text(), "4 - 9;x");
    {
        frmTage picker;
        // This picker reads "4 - 9;x" as days 4 and 9, so unpressing 4 leaves "9".
        picker.dayButton(4)->trigger();
        EXPECT_EQ(picker.txtTage()->toPlainText(), "9");
        // Unlike Esc, the cancel button leaves the box as it was.
        picker.findChild<QPushButton*>("cmdCancel")->click();
    }
    EXPECT_EQ(box("txtTaeglichTageEinzel")->text(), "4 - 9;x");
}

TEST_F(EditorTest, ANewLevel5EntryIsStoredAndLoadsBackToTheSameControls)
{
    for (int nr : {7, 12, 15})
        addDateiNr(nr, QStringLiteral("Datei %1").arg(nr), true);
    addDateiNr(20, QStringLiteral("Geteilt"), false);
    open(5);
    // Keys follow the names as text, so "Datei 7" sorts after "Datei 15". "Geteilt" has no BE 5
    // and is not offered.
    EXPECT_EQ(keysOf(c<QTreeWidget>("lvwDatei")), (QStringList{"12K", "15K", "7K"}));
    // The second 15K raises the message and adds nothing, but 15 stays the selected candidate.
    choose({"12K", "15K", "7K", "15K"});
    EXPECT_EQ(prompt.texts(), QStringList{"Datei wurde bereits ausgewählt!"});
    prompt.clear();
    opt("optHaeufigkeit", 1)->click();
    c<QCheckBox>("chkDi")->setChecked(true);
    opt("optHaeufigkeitProTag", 1)->click();
    box("txtHaeufigkeitProTagJede")->setText("2");
    c<QTimeEdit>("DTPHaeufigkeitProTagStart")->setTime(QTime(8, 0));
    box("txtGesamtZeit")->setText("90");
    // Run length 90 with unit index 1; the same index comes back after the reload.
    c<QComboBox>("cboZeitEinheit")->setCurrentIndex(1);
    opt("optEnddatum", 0)->click();
    editor->mcsDB_EndeDatum()->setTextFormated("31.12.2024");
    c<QPushButton>("cmdAccept")->click();

    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    // The save reloads the list once and hides the editor.
    EXPECT_EQ(list.reloads, 1);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(rows("Timer2"), 1);
    // The new row has id 1 and BE 5.
    EXPECT_EQ(column("Timer2", "BE", 1).toInt(), 5);
    // The candidate selected last, the one refused as chosen twice.
    EXPECT_EQ(column("Timer2", "DateiNr", 1).toInt(), 15);
    EXPECT_EQ(column("Timer2", "DateiNrListe", 1).toString(), QStringLiteral("12\r\n15\r\n7"));
    EXPECT_EQ(column("Timer2", "TextAdressenFeld", 1).toString(), QStringLiteral("Ausgänge\r\n"));
    const QVariant bild = column("Timer2", "BildAdressenFeld", 1);
    // An empty picture-address column is stored as an empty string, not NULL.
    EXPECT_FALSE(bild.isNull());
    EXPECT_EQ(bild.toString(), QString());
    EXPECT_EQ(column("Timer2", "TimerErledigt", 1).toString(), QStringLiteral("0"));
    EXPECT_EQ(column("Timer2", "AnfangDatum", 1).toDateTime(),
              QDateTime(QDate(2024, 3, 5), QTime(14, 9)));
    // The end date takes the end time, 14:09 by default.
    EXPECT_EQ(column("Timer2", "EndeDatum", 1).toDateTime(),
              QDateTime(QDate(2024, 12, 31), QTime(14, 9)));
    // With per-day option 1 the once-time is stored as NULL.
    EXPECT_TRUE(column("Timer2", "HaeufigkeitProTagEinmal", 1).isNull());

    // Edited, every value comes back; the names are those the list's reload
    // has read.
    delete editor.data();
    OpenDateiRecordset(5);
    open(5, 1);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Timer BE 5 bearbeiten"));
    EXPECT_EQ(keysOf(c<QTreeWidget>("lvwDateiNrListe")), (QStringList{"12K", "15K", "7K"}));
    EXPECT_EQ(textsOf(c<QTreeWidget>("lvwDateiNrListe")),
              (QStringList{"Datei 12", "Datei 15", "Datei 7"}));
    // The stored object is the selected candidate.
    ASSERT_TRUE(c<QTreeWidget>("lvwDatei")->currentItem());
    EXPECT_EQ(c<QTreeWidget>("lvwDatei")->currentItem()->data(0, Qt::UserRole).toString(), "15K");
    EXPECT_EQ(editor->selectedOption(Group::Haeufigkeit), 1);
    EXPECT_FALSE(c<QGroupBox>("frmWoechentlich")->isHidden());
    EXPECT_TRUE(c<QCheckBox>("chkDi")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("chkMo")->isChecked());
    EXPECT_EQ(editor->selectedOption(Group::HaeufigkeitProTag), 1);
    EXPECT_EQ(box("txtHaeufigkeitProTagJede")->text(), "2");
    EXPECT_EQ(c<QComboBox>("cboHaeufigkeitProTagEinheit")->currentIndex(), 1);
    EXPECT_EQ(c<QTimeEdit>("DTPHaeufigkeitProTagStart")->time(), QTime(8, 0));
    EXPECT_EQ(c<QTimeEdit>("DTPHaeufigkeitProTagEnde")->time(), QTime(23, 59, 59));
    EXPECT_EQ(box("txtGesamtZeit")->text(), "90");
    EXPECT_EQ(c<QComboBox>("cboZeitEinheit")->currentIndex(), 1);
    EXPECT_EQ(editor->selectedOption(Group::Enddatum), 0);
    EXPECT_EQ(box("txtEndeDatum")->text(), "31.12.2024");
    EXPECT_EQ(c<QTimeEdit>("DTPEndeZeit")->time(), QTime(14, 9));
    EXPECT_EQ(textsOf(c<QTreeWidget>("TEXT_ADRESSEN_FELD")), QStringList{"Ausgänge"});

    // Saved again unchanged, the row is the same.
    c<QPushButton>("cmdAccept")->click();
    // Saving unchanged updates row 1 in place and reloads the list a second time.
    EXPECT_EQ(rows("Timer2"), 1);
    EXPECT_EQ(column("Timer2", "DateiNrListe", 1).toString(), QStringLiteral("12\r\n15\r\n7"));
    EXPECT_EQ(list.reloads, 2);
}

TEST_F(EditorTest, ALevel3EntryGoesToTimer3WithItsPictureObject)
{
    // addBild returns the new picture's number, which also forms its key "<number>K".
    const qint32 bild = addBild(QStringLiteral("Sonne"));
    open(3);
    EXPECT_EQ(textsOf(c<QTreeWidget>("lvwDatei")), QStringList{"Sonne"});
    choose({QStringLiteral("%1K").arg(bild)});
    box("txtGesamtZeit")->setText("60");
    c<QPushButton>("cmdAccept")->click();
    ASSERT_EQ(rows("Timer3"), 1);
    // A level-3 entry leaves Timer2 empty.
    EXPECT_EQ(rows("Timer2"), 0);
    EXPECT_EQ(column("Timer3", "BildNr", 1).toInt(), bild);
    EXPECT_EQ(column("Timer3", "DateiNrListe", 1).toString(), QString::number(bild));
}

TEST_F(EditorTest, AWrongEntryGetsTheFirstMessageAndStoresNothing)
{
    addDateiNr(4, QStringLiteral("Alpha"), false);
    open(2);
    // No address, no object, no run length: only the addresses are named.
    c<QTreeWidget>("TEXT_ADRESSEN_FELD")->clear();
    // With no text and no picture address, check 1 fails first; its message names both kinds of
    // address.
    c<QPushButton>("cmdAccept")->click();
    EXPECT_EQ(prompt.texts(),
              QStringList{"Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!"});
    // With the address restored and Alpha chosen, the run length of 0 is the first failure.
    editor->addTextAddress("Ausgänge");
    choose({"4K"});
    prompt.clear();
    c<QPushButton>("cmdAccept")->click();
    EXPECT_EQ(prompt.texts(),
              QStringList{"Geben Sie unter 'Balancierungsdauer' eine Gesamtzeit <> 0 ein!"});
    EXPECT_EQ(rows("Timer2"), 0);
    EXPECT_EQ(list.reloads, 0);
    // A refused save keeps the dialog alive.
    EXPECT_TRUE(editor);

    // A count that is no number is refused before any statement runs.
    prompt.clear();
    box("txtGesamtZeit")->setText("60");
    box("txtJaehrlichJahreAlle")->setText("x");
    c<QPushButton>("cmdAccept")->click();
    // The checks pass, but the yearly count "x" gives no statement; this message follows, and the
    // entry stays new.
    EXPECT_EQ(prompt.texts(), QStringList{"Daten wurden nicht gespeichert!"});
    EXPECT_EQ(rows("Timer2"), 0);
    EXPECT_EQ(editor->lngTimerID(), 0);
}

TEST_F(EditorTest, AFailedUpdateLeavesNoRowAndTheDialogOpen)
{
    addDateiNr(4, QStringLiteral("Alpha"), false);
    // A SQLite trigger that aborts every UPDATE on Timer2. The test expects a new entry's save to
    // fail through it and leave no row.
    ASSERT_TRUE(gcnnDB().executeNative(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Timer2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    open(2);
    choose({"4K"});
    box("txtGesamtZeit")->setText("60");
    editor->show();
    c<QPushButton>("cmdAccept")->click();
    EXPECT_TRUE(prompt.texts().contains("Daten wurden nicht gespeichert!"));
    EXPECT_EQ(rows("Timer2"), 0);
    ASSERT_TRUE(editor);
    // After the failure the dialog stays shown, still a new entry with the typed run length.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->lngTimerID(), 0);
    EXPECT_EQ(box("txtGesamtZeit")->text(), "60");
    EXPECT_EQ(list.reloads, 0);

    // Once the database takes it, the same dialog saves the entry.
    gcnnDB().executeNative("DROP TRIGGER refuse");
    prompt.clear();
    // The second click saves from the same state, without reopening.
    c<QPushButton>("cmdAccept")->click();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(rows("Timer2"), 1);
    EXPECT_EQ(list.reloads, 1);
}

TEST_F(EditorTest, AnEditWhoseRowIsGoneStoresNothing)
{
    addDateiNr(4, QStringLiteral("Alpha"), false);
    // Row 5 whose stored once-time has 10:00 as its time part, as the once control shows.
    ASSERT_TRUE(addEntry(2, 5,
                         {{"DateiNr", "4"},
                          {"DateiNrListe", "'4'"},
                          {"GesamtZeit", "30"},
                          {"HaeufigkeitProTag", "0"},
                          {"HaeufigkeitProTagEinmal", "'1899-12-30 10:00:00'"}}));
    open(2, 5);
    EXPECT_EQ(keysOf(c<QTreeWidget>("lvwDateiNrListe")), QStringList{"4K"});
    EXPECT_EQ(c<QTimeEdit>("DTPHaeufigkeitProTagEinmal")->time(), QTime(10, 0));
    // The row disappears while the editor is open; the save reports it and creates no new row.
    gcnnDB().executeNative("DELETE FROM Timer2");
    c<QPushButton>("cmdAccept")->click();
    EXPECT_EQ(prompt.texts(), QStringList{"Dieser Eintrag ist nicht mehr vorhanden!"});
    EXPECT_EQ(rows("Timer2"), 0);
}

TEST_F(EditorTest, EscCancelsAndEnterSavesNothing)
{
    addDateiNr(4, QStringLiteral("Alpha"), false);
    open(2);
    choose({"4K"});
    box("txtGesamtZeit")->setText("60");
    editor->show();
    // Return in the chosen list and then on the editor saves nothing and keeps the editor shown.
    QTest::keyClick(c<QTreeWidget>("lvwDateiNrListe"), Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(rows("Timer2"), 0);
    // Esc may delete the editor or only hide it, so the check accepts a null QPointer as well as a
    // hidden window.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(rows("Timer2"), 0);
    EXPECT_EQ(list.reloads, 0);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// The object windows and the output chooser as the editor sets them up: each
// records what it was given.
struct Recorded
{
    // Every fake appends to this one list, so the order of calls across windows is kept.
    QStringList calls;
};

class FakeFileEditor final : public QWidget, public IFileObjectEditor
{
public:
    explicit FakeFileEditor(Recorded* r) : m_r(r) {}
    // Each setter records its value under the property name used in the expectations.
    void setCallingForm(QWidget* opener) override
    {
        m_r->calls << "frmCallingForm=" + opener->objectName();
    }
    void setDateiNr(qint32 nr) override { m_r->calls << QStringLiteral("lngDateiNr=%1").arg(nr); }
    void setNewFlag(bool isNew) override
    {
        m_r->calls << QStringLiteral("blnNewFlag=%1").arg(isNew);
    }
    void setBE(qint32 level) override { m_r->calls << QStringLiteral("lngBE=%1").arg(level); }
    void setColors(qint32, qint32) override {}
    void FillDateibegriff() override { m_r->calls << "FillDateibegriff"; }
    // The window title is recorded, so the expectations show which object the editor opened.
    void showModal() override { m_r->calls << "show " + windowTitle(); }

private:
    Recorded* m_r;
};

class FakePictureEditor final : public QWidget, public IPictureObjectEditor
{
public:
    explicit FakePictureEditor(Recorded* r) : m_r(r) {}
    void setCallingForm(QWidget* opener) override
    {
        m_r->calls << "frmCallingForm=" + opener->objectName();
    }
    void setNewFlag(bool isNew) override
    {
        m_r->calls << QStringLiteral("blnNewFlag=%1").arg(isNew);
    }
    void setBE(qint32 level) override { m_r->calls << QStringLiteral("lngBE=%1").arg(level); }
    void setBildNr(qint32 nr) override { m_r->calls << QStringLiteral("lngBildNr=%1").arg(nr); }
    void setCaption(const QString& caption) override { m_r->calls << "Caption=" + caption; }
    void LoadDefault() override { m_r->calls << "LoadDefault"; }
    void showModal() override { m_r->calls << "show"; }

private:
    Recorded* m_r;
};

class FakeChooser final : public QWidget, public IAddressChooser
{
public:
    explicit FakeChooser(Recorded* r) : m_r(r) {}
    void setAdressenFeld(const QString& lines) override
    {
        m_lines = lines;
        m_r->calls << "strAdressenFeld=" + lines;
    }
    void setControlName(const QString& name) override { m_r->calls << "strControlName=" + name; }
    void setCallingForm(QWidget* opener) override
    {
        m_opener = opener;
        m_r->calls << "frmCallingForm=" + opener->objectName();
    }
    void showModal() override
    {
        // Its OK: the lines replace the caller's text addresses.
        auto* target = dynamic_cast<ITextAddressTarget*>(m_opener);
        target->clearTextAddresses();
        target->addTextAddress(QStringLiteral("Anna Berg"));
        target->addTextAddress(QStringLiteral("Carl Dorn"));
    }

private:
    Recorded* m_r;
    QString m_lines;
    QWidget* m_opener = nullptr;
};

TEST_F(EditorTest, ContextMenusShowObjectsReadOnlyAndEditTheTextAddresses)
{
    Recorded r;
    WindowRegistry& registry = WindowRegistry::instance();
    // Factories registered under these names replace the real object windows and the chooser for
    // this test.
    registry.registerFactory("frmEdit", [&r] { return new FakeFileEditor(&r); });
    registry.registerFactory("frmBalance3Edit", [&r] { return new FakePictureEditor(&r); });
    registry.registerFactory("frmAusgaenge", [&r] { return new FakeChooser(&r); });
    auto action = [&](const char* name) {
        return editor->findChild<QAction*>(QString::fromLatin1(name));
    };

    addDateiNr(4, QStringLiteral("Alpha"), false);
    open(2);
    // "Datei anzeigen" without a current candidate does nothing.
    action("mnuDateiAnzeigen")->trigger();
    // With no current candidate, the show action opens no window.
    EXPECT_TRUE(r.calls.isEmpty());
    action("mnuDateiAdd")->trigger();
    // Adding without a selection raises the message instead.
    EXPECT_EQ(prompt.texts(), QStringList{"Bitte wählen Sie eine Datei aus!"});
    choose({"4K"});
    action("mnuDateiNrListeAnzeigen")->trigger();
    // The chosen list has no current item yet, so again nothing opens.
    EXPECT_TRUE(r.calls.isEmpty());
    c<QTreeWidget>("lvwDateiNrListe")
        ->setCurrentItem(c<QTreeWidget>("lvwDateiNrListe")->topLevelItem(0));
    action("mnuDateiNrListeAnzeigen")->trigger();
    // A read-only show. The new flag is 0, the editor passes DateiNr 4 and a level of -1, and it
    // fills and shows the window titled with the object's name.
    EXPECT_EQ(r.calls, (QStringList{"frmCallingForm=frmBalanceTimer2Edit", "blnNewFlag=0",
                                    "lngDateiNr=4", "lngBE=-1", "FillDateibegriff", "show Alpha"}));

    r.calls.clear();
    action("mnuTextBearbeiten")->trigger();
    // The chooser gets the current text addresses, the list's object name and the editor as
    // caller, in that order.
    EXPECT_EQ(r.calls, (QStringList{"strAdressenFeld=Ausgänge", "strControlName=TEXT_ADRESSEN_FELD",
                                    "frmCallingForm=frmBalanceTimer2Edit"}));
    EXPECT_EQ(textsOf(c<QTreeWidget>("TEXT_ADRESSEN_FELD")),
              (QStringList{"Anna Berg", "Carl Dorn"}));

    // Removing the chosen entry through its menu, then once more: nothing left.
    prompt.clear();
    c<QTreeWidget>("lvwDateiNrListe")
        ->setCurrentItem(c<QTreeWidget>("lvwDateiNrListe")->topLevelItem(0));
    action("mnuDateiRemove")->trigger();
    EXPECT_EQ(c<QTreeWidget>("lvwDateiNrListe")->topLevelItemCount(), 0);
    // A second remove with nothing left raises the message.
    action("mnuDateiRemove")->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{"Wählen Sie bitte eine Datei aus!"});
    delete editor.data();

    // Level 3 shows the picture-object editor.
    r.calls.clear();
    const qint32 bild = addBild(QStringLiteral("Sonne"));
    open(3);
    choose({QStringLiteral("%1K").arg(bild)});
    action("mnuDateiAnzeigen")->trigger();
    // The picture editor gets the picture number, loads its defaults before its caption is set,
    // and is shown.
    EXPECT_EQ(r.calls, (QStringList{"frmCallingForm=frmBalanceTimer2Edit", "blnNewFlag=0",
                                    QStringLiteral("lngBildNr=%1").arg(bild), "lngBE=-1",
                                    "LoadDefault", "Caption=Sonne", "show"}));
}

TEST_F(EditorTest, PicturePreviewFitsInto1335By870)
{
    open(2);
    AddressTabs* tabs = editor->addressTabs();
    // A picture twice as wide as high, larger than the box: the width decides.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString path = folder.file("wide.png");
    ASSERT_TRUE(wide.save(path));
    auto* pictures = c<QTreeWidget>("BILD_ADRESSEN_FELD");
    auto* item = new QTreeWidgetItem(QStringList{path});
    pictures->addTopLevelItem(item);
    pictures->setCurrentItem(item);
    // For 400 × 100 into 1335 × 870, the width gives the smaller factor, 1335 / 400 = 3.3375, so
    // the height becomes 333.75.
    tabs->ShowBildAdresse();
    EXPECT_EQ(tabs->previewSizeTwips(), QSize(1335, 334)); // 333.75 rounds to 334
    // A high one: the height of 870 decides.
    QImage high(100, 300, QImage::Format_RGB32);
    high.fill(Qt::blue);
    ASSERT_TRUE(high.save(folder.file("high.png")));
    item->setText(0, folder.file("high.png"));
    tabs->ShowBildAdresse();
    // 300 high into 870 gives the factor 2.9, so the width is 100 × 2.9 = 290.
    EXPECT_EQ(tabs->previewSizeTwips(), QSize(290, 870));
}

// Writes screenshots only when ZERIN_GRAB_DIR is set; otherwise the test is skipped and checks
// nothing.
TEST_F(EditorTest, Grabs)
{
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(dir);
    addDateiNr(3, QStringLiteral("ENERGIE"), false);
    addDateiNr(4, QStringLiteral("WASSER"), false);
    open(2);
    choose({"3K"});
    editor->show();
    const char* const names[] = {"taeglich", "woechentlich", "monatlich", "jaehrlich"};
    // One picture per frequency, each with one extra option chosen beyond the defaults.
    for (int i = 0; i < 4; ++i) {
        opt("optHaeufigkeit", i)->click();
        if (i == 0) {
            opt("optTaeglich", 1)->click();
            box("txtTaeglichTageEinzel")->setText("1,15,28");
        }
        if (i == 1)
            c<QCheckBox>("chkMo")->setChecked(true);
        if (i == 2)
            opt("optMonatlich", 1)->click();
        if (i == 3)
            opt("optHaeufigkeitProTag", 1)->click();
        ASSERT_TRUE(
            editor->grab().save(dir + QStringLiteral("/timer_editor_%1.png").arg(names[i])));
    }
    opt("optHaeufigkeit", 0)->click();
    opt("optTaeglich", 1)->click();
    box("txtTaeglichTageEinzel")->setText("3; 17 -21");
    // The picker is parented to the editor and shows the single days typed above.
    frmTage picker(editor);
    picker.show();
    ASSERT_TRUE(picker.grab().save(dir + QStringLiteral("/timer_einzelne_tage.png")));
}

TEST_F(EditorTest, CalendarButtonsOpenTheDatePickerBesideThemAndWriteTheirBox)
{
    open(2);
    // The window's position enters the expected picker position below.
    editor->move(100, 200);
    opt("optEnddatum", 0)->click();
    editor->mcsDB_EndeDatum()->setTextFormated("24.12.2024");
    const struct
    {
        const char* button;
        int option;
        int buttonLeft;
        int buttonTop;
        QDate preset;
        const char* box;
    } cases[] = {{"cmdDatePickBalBeginn", 1, 3570, 300, QDate(2024, 3, 5), "txtAnfangDatum"},
                 {"cmdDatePickBalEnde", 2, 3570, 970, QDate(2024, 12, 24), "txtEndeDatum"}};
    for (const auto& tc : cases) {
        bool seen = false;
        // click() on a button that opens a modal picker returns only after the picker closes. A
        // timer polled every 20 ms inside that modal loop inspects the picker and closes it by
        // picking a date.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Ticks before the picker is the visible modal window are ignored.
            auto* picker = qobject_cast<frmDatumWaehlen*>(QApplication::activeModalWidget());
            if (!picker || !picker->isVisible())
                return;
            // Stopped first, so the checks run only once.
            poll.stop();
            seen = true;
            // The start button's picker carries option 1 and the end button's option 2.
            EXPECT_EQ(picker->lngOption, tc.option);
            // The start picker presets today from the fake clock, and the end picker the date in
            // its box.
            EXPECT_EQ(picker->calendar()->selectedDate(), tc.preset);
            // Frame "Dauer" at 3100, 4280 twips in the window; 600 twips below the button.
            EXPECT_EQ(picker->pos(),
                      QPoint(100 + twips(picker, 3100) + twips(picker, tc.buttonLeft),
                             200 + twips(picker, 4280) + twips(picker, tc.buttonTop) +
                                 twips(picker, 600)));
            // A click on a date closes the picker, and the date reaches the button's box as
            // dd.MM.yyyy.
            emit picker->calendar()->clicked(QDate(2024, 7, 9));
        });
        poll.start();
        c<QPushButton>(tc.button)->click();
        // seen fails the case if the poll never found the picker.
        EXPECT_TRUE(seen) << tc.button;
        EXPECT_EQ(box(tc.box)->text(), QStringLiteral("09.07.2024")) << tc.button;
    }
}

} // namespace
