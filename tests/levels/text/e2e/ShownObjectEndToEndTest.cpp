// What a level window shows after the program has moved its file list: the
// editor's "Speichern unter" and the analysis save select the saved object
// and list it among the others, so the objects behind it move down. Whatever
// the user then does (another window becomes the active one, an entry is
// clicked, Start is pressed), the window shows the terms of the object it has
// selected, its caption names that object, and a run balances those terms.
// Walked through the real main window for every level that shares the window
// code, with a second window of the same level running beside it.
#include "CodeCreatorWindows.h"
#include "Database.h"
#include "GeneratorWindows.h"
#include "LevelWindow.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using zerin::test::toolbarKey;

namespace {

struct LevelCase
{
    int level;
    bool analysis; // the level has the analysis list and its "&Speichern"
};

void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << "BE" << c.level;
}

class ShownObjectEndToEnd : public test::MainWindowTestWithParam<LevelCase>
{
protected:
    ShownObjectEndToEnd() : MainWindowFixture(test::MainWindowPlacement::ofSize(1280, 1000)) {}

    void beforeMainWindow() override
    {
        // The objects of the level's own pool: BE 5 has its own.
        const char* pool = GetParam().level == 5 ? "5" : "NULL";
        for (const auto& [name, term] :
             {std::pair{"Apfel", "A1"}, std::pair{"Birne", "B1"}, std::pair{"Zeder", "Z1"}}) {
            ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, BE) VALUES ('%1', %2)")
                                       .arg(QLatin1String(name), QLatin1String(pool))));
            ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, "
                                                  "DateiNr) SELECT '%1', Max(DateiNr) FROM Datei")
                                       .arg(QLatin1String(term))));
            termsOf.insert(QString::fromLatin1(name), {QString::fromLatin1(term)});
        }
        registerTextWindows();
        registerGeneratorWindows();
        registerCodeCreatorWindows();
    }

    LevelWindow* openFromMenu()
    {
        return dynamic_cast<LevelWindow*>(
            activeChildFromMenu(QStringLiteral("Balancieren%1").arg(GetParam().level)));
    }
    static void clickEntry(QTreeWidget* list, int position)
    {
        QTreeWidgetItem* item = list->topLevelItem(position - 1);
        ASSERT_NE(item, nullptr) << position;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    static int positionOf(QTreeWidget* list, const QString& text)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) == text)
                return i + 1;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return 0;
    }
    static void click(QWidget* w, const char* name)
    {
        auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static std::string joined(const QStringList& texts)
    {
        return texts.join(QStringLiteral("\r\n")).toStdString();
    }

    // "Neue Datei": the text typed, "Speichern und Verlassen" under a name.
    void newObject(LevelWindow* w, const QString& typed, const QString& name)
    {
        whenFileEditorOpens([&](QWidget* editor, QTextEdit* box) {
            QTest::keyClicks(box, typed);
            prompt.answerInput(name);
            editor->findChild<QAction*>(QStringLiteral("saveexit"))->trigger();
        });
        toolbarKey(w, QStringLiteral("new"))->trigger();
        QApplication::processEvents();
        termsOf.insert(name, {typed.toUpper()});
    }

    // The selected object, the terms shown and the caption agree.
    void expectShows(LevelWindow* w, const QString& name, const char* step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(test::currentListText(w->lvwDatei()).toStdString(), name.toStdString());
        EXPECT_EQ(joined(test::listTexts(w->lvwDateiBegriffe())), joined(termsOf.value(name)));
        const QString caption = w->windowTitle();
        EXPECT_EQ(caption.section(QStringLiteral("   "), 0, 0), w->levelText())
            << caption.toStdString();
        EXPECT_EQ(caption.section(QStringLiteral("   "), 1, 1).toStdString(), name.toStdString())
            << caption.toStdString();
        // The shown object's place in the list: a click on it reloads nothing.
        EXPECT_EQ(w->glngActDatei, positionOf(w->lvwDatei(), name));
    }
    // Start balances the selected object's terms; Stop ends the run.
    void expectRunOf(LevelWindow* w, const QString& name, const char* step)
    {
        SCOPED_TRACE(step);
        click(w, "Command1");
        EXPECT_EQ(w->Startflag(), 1);
        // BE 5 runs every term, each followed by CR LF; the others the selected one.
        EXPECT_EQ(w->run().strSendText().trimmed().toStdString(), joined(termsOf.value(name)));
        click(w, "Command2");
        EXPECT_EQ(w->Startflag(), 0);
    }

    QMap<QString, QStringList> termsOf;
};

TEST_P(ShownObjectEndToEnd, TheShownTermsFollowTheSelectedObjectAfterEverySave)
{
    // A first window runs with Zeder; it is not reset when the second opens.
    QPointer<LevelWindow> running = openFromMenu();
    ASSERT_TRUE(running);
    clickEntry(running->lvwDatei(), 3);
    expectShows(running, QStringLiteral("Zeder"), "running window chose Zeder");
    click(running, "Command1");
    ASSERT_EQ(running->Startflag(), 1);
    prompt.answer(MsgResult::Yes); // "Möchten Sie eine weitere BE von BE n starten?"
    QPointer<LevelWindow> saver = openFromMenu();
    ASSERT_TRUE(saver && saver != running);
    ASSERT_EQ(running->Startflag(), 1);
    expectShows(saver, QStringLiteral("Apfel"), "opened");

    // --- "Speichern unter" while Apfel is shown: the new object lies behind it.
    newObject(saver, QStringLiteral("neu"), QStringLiteral("BE7"));
    expectShows(saver, QStringLiteral("BE7"), "after the save");
    expectRunOf(saver, QStringLiteral("BE7"), "run right after the save");
    // Another window becomes the active one: the idle window returns to its
    // first object, with that object's terms.
    activateChild(running);
    expectShows(saver, QStringLiteral("Apfel"), "reset on deactivation");
    activateChild(saver);

    // --- "Speichern unter" while Zeder is shown: the new object comes first,
    // and the entry now at Zeder's old place is another object.
    clickEntry(saver->lvwDatei(), positionOf(saver->lvwDatei(), QStringLiteral("Zeder")));
    expectShows(saver, QStringLiteral("Zeder"), "Zeder chosen");
    const int zederWas = saver->glngActDatei;
    newObject(saver, QStringLiteral("ahorn"), QStringLiteral("AHORN"));
    expectShows(saver, QStringLiteral("AHORN"), "after the second save");
    const QString atZedersPlace = saver->lvwDatei()->topLevelItem(zederWas - 1)->text(0);
    ASSERT_NE(atZedersPlace, QStringLiteral("Zeder"));
    clickEntry(saver->lvwDatei(), zederWas);
    expectShows(saver, atZedersPlace, "entry at the old place clicked");
    expectRunOf(saver, atZedersPlace, "run after the click");

    // --- The analysis save: a new first object, the shown one moves down.
    if (GetParam().analysis) {
        const int shownWas = saver->glngActDatei;
        click(saver, "Command4"); // "<"
        prompt.answerInput(QStringLiteral("AAA"));
        click(saver, "Command9"); // "&Speichern"
        termsOf.insert(QStringLiteral("AAA"), termsOf.value(atZedersPlace));
        expectShows(saver, QStringLiteral("AAA"), "after the analysis save");
        expectRunOf(saver, QStringLiteral("AAA"), "run right after the analysis save");
        const QString atShownPlace = saver->lvwDatei()->topLevelItem(shownWas - 1)->text(0);
        clickEntry(saver->lvwDatei(), shownWas);
        expectShows(saver, atShownPlace, "entry at the old place clicked after the analysis save");
    }

    // --- The running window kept Zeder through every refill; the entry now at
    // Zeder's old place is another object: choosing it shows its terms and
    // ends the run.
    activateChild(running);
    ASSERT_EQ(running->Startflag(), 1);
    expectShows(running, QStringLiteral("Zeder"), "running window after the saves");
    const QString atThree = running->lvwDatei()->topLevelItem(2)->text(0);
    ASSERT_NE(atThree, QStringLiteral("Zeder"));
    clickEntry(running->lvwDatei(), 3);
    expectShows(running, atThree, "running window chose the entry at Zeder's old place");
    EXPECT_EQ(running->Startflag(), 0);
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Möchten Sie eine weitere BE von BE %1 starten?")
                              .arg(GetParam().level)});
}

INSTANTIATE_TEST_SUITE_P(Levels, ShownObjectEndToEnd,
                         ::testing::Values(LevelCase{2, true}, LevelCase{4, true},
                                           LevelCase{5, false}, LevelCase{6, true},
                                           LevelCase{7, true}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "BE" + std::to_string(info.param.level);
                         });

} // namespace
