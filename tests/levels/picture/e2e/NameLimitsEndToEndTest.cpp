// Names against the columns that hold them, as a user meets them in the main
// window: a rename in BE 2 or BE 3 stores a name of up to 255 characters and a
// longer one is refused by the database with its message; a rename to a name
// another object of its kind bears is refused; a new picture
// object keeps the first 50 characters of its name; a picture whose path is
// longer than its slot's column is refused, naming the slot and its object.
#include "Database.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "PictureWindows.h"
#include "ScriptedSlotChooser.h"
#include "TestPictures.h"
#include "TextUtil.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"

#include <QDir>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::toolbarKey;

namespace {

QString storedNames(const QString& table)
{
    QStringList out;
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT %1 FROM %1 ORDER BY %1Nr").arg(table));
    for (; rs && !rs->eof(); rs->moveNext())
        out << textOf(rs->value(0));
    return out.join(u'|');
}

struct RenameCase
{
    int level;
    int length;  // of the name typed
    bool stored; // else refused, the old name stays
};

class RenameLimits : public test::MainWindowTestWithParam<RenameCase>
{
protected:
    void beforeMainWindow() override
    {
        test::useSerialPortZero(); // BE 1 hands the serial settings to the port
        registerTextWindows();
        registerPictureWindows();
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('ALT')")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('ALT')")));
    }
};

} // namespace

TEST_P(RenameLimits, ANameLongerThanItsColumnIsRefusedByTheDatabase)
{
    const RenameCase c = GetParam();
    const QString table = c.level == 3 ? QStringLiteral("Bild") : QStringLiteral("Datei");
    QPointer<QWidget> w = openFromMenu(QStringLiteral("Balancieren%1").arg(c.level),
                                       QStringLiteral("frmBalance%1").arg(c.level));
    ASSERT_FALSE(w.isNull());
    auto* list = child<QTreeWidget>(w, "lvwDatei");
    ASSERT_EQ(test::currentListText(list), QStringLiteral("ALT"));

    // Capitals with umlauts: the column counts characters, not bytes.
    const QString name = QString(c.length, QChar(u'Ä'));
    prompt.answerInput(name);
    toolbarKey(w, QStringLiteral("rename"))->trigger();

    ASSERT_EQ(prompt.inputs().size(), 1u);
    if (c.stored) {
        EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(storedNames(table), name);
        EXPECT_EQ(test::currentListText(list), name);
        return;
    }
    ASSERT_EQ(prompt.messages().size(), 1u) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank (Das Feld „%1“ "
                             "fasst höchstens 255 Zeichen).")
                  .arg(table));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(storedNames(table), QStringLiteral("ALT"));
    EXPECT_EQ(test::listTexts(list), QStringList{QStringLiteral("ALT")});
    // The object stays selected: the window keeps it by its number, not by the
    // name it did not get.
    EXPECT_EQ(test::currentListText(list), QStringLiteral("ALT"));
}

INSTANTIATE_TEST_SUITE_P(Levels, RenameLimits,
                         ::testing::Values(RenameCase{2, 255, true}, RenameCase{2, 300, false},
                                           RenameCase{3, 255, true}, RenameCase{3, 256, false},
                                           RenameCase{1, 300, false}));

namespace {

// MOOS and WIESE as file objects, each with a term, and as picture objects.
class RenameToAHeldName : public test::MainWindowTestWithParam<int>
{
protected:
    void beforeMainWindow() override
    {
        registerTextWindows();
        registerPictureWindows();
        for (const char* sql : {
                 "INSERT INTO Datei (Datei) VALUES ('MOOS')",
                 "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'GRÜN', Max(DateiNr) "
                 "FROM Datei",
                 "INSERT INTO Datei (Datei) VALUES ('WIESE')",
                 "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'BLUME', Max(DateiNr) "
                 "FROM Datei",
                 "INSERT INTO Bild (Bild) VALUES ('MOOS')",
                 "INSERT INTO Bild (Bild) VALUES ('WIESE')",
             })
            ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(sql)));
    }
};

} // namespace

// Two objects of one name would leave the window selecting one while showing
// the other, and a later edit, rename or delete would hit the object the user
// did not mean. The rename is refused, naming the name; the window keeps the
// object it shows, and the next delete removes that one.
TEST_P(RenameToAHeldName, IsRefusedAndTheNextDeleteHitsTheObjectShown)
{
    const int level = GetParam();
    const QString table = level == 3 ? QStringLiteral("Bild") : QStringLiteral("Datei");
    QPointer<QWidget> w = openFromMenu(QStringLiteral("Balancieren%1").arg(level),
                                       QStringLiteral("frmBalance%1").arg(level));
    ASSERT_FALSE(w.isNull());
    auto* list = child<QTreeWidget>(w, "lvwDatei");
    auto* terms = level == 3 ? nullptr : child<QTreeWidget>(w, "lvwDateiBegriffe");
    QTreeWidgetItem* wiese = list->topLevelItem(1);
    ASSERT_EQ(wiese->text(0), QStringLiteral("WIESE"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(wiese).center());
    ASSERT_EQ(test::currentListText(list), QStringLiteral("WIESE"));
    if (terms)
        ASSERT_EQ(test::listTexts(terms), QStringList{QStringLiteral("BLUME")});

    // Letter case aside, as the database compares names.
    prompt.answerInput(QStringLiteral(" Moos "));
    toolbarKey(w, QStringLiteral("rename"))->trigger();

    ASSERT_EQ(prompt.messages().size(), 1u) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Es gibt bereits eine Datei mit dem Namen 'Moos'. Bitte wählen Sie "
                             "einen anderen Namen!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Datei umbenennen"));
    EXPECT_EQ(storedNames(table), QStringLiteral("MOOS|WIESE"));
    EXPECT_EQ(test::listTexts(list),
              (QStringList{QStringLiteral("MOOS"), QStringLiteral("WIESE")}));
    EXPECT_EQ(test::currentListText(list), QStringLiteral("WIESE"));
    if (terms)
        EXPECT_EQ(test::listTexts(terms), QStringList{QStringLiteral("BLUME")});

    prompt.clear();
    prompt.answer(MsgResult::Yes);
    toolbarKey(w, QStringLiteral("delete"))->trigger();
    EXPECT_EQ(storedNames(table), QStringLiteral("MOOS"));
    EXPECT_EQ(test::listTexts(list), QStringList{QStringLiteral("MOOS")});
}

INSTANTIATE_TEST_SUITE_P(Levels, RenameToAHeldName, ::testing::Values(2, 3));

namespace {

class NewPictureObjectName : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override { registerPictureWindows(); }
};

} // namespace

// The new object's row gets the first 50 characters of the name typed; the
// editor's caption shows the whole name, and BE 3 selects the object it stored.
TEST_F(NewPictureObjectName, KeepsTheFirst50CharactersOfTheNameTyped)
{
    QPointer<QWidget> be3 =
        openFromMenu(QStringLiteral("Balancieren3"), QStringLiteral("frmBalance3"));
    ASSERT_FALSE(be3.isNull());
    const QString typed = QStringLiteral("  ") + QString(30, QChar(u'ö')) +
                          QStringLiteral("-abcdefghijklmnopqrstuvwxyzäöü") + QStringLiteral(" ");
    const QString whole = vbUCase(typed.trimmed());
    ASSERT_EQ(whole.size(), 60);
    const QString first50 = whole.left(50);

    QString caption;
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        prompt.answerInput(typed);
        toolbarKey(editor, QStringLiteral("save"))->trigger();
        caption = editor->windowTitle();
        // "saveas" makes a second object the same way.
        prompt.answerInput(QStringLiteral("zweites ") + QString(52, QChar(u'z')));
        toolbarKey(editor, QStringLiteral("saveas"))->trigger();
        toolbarKey(editor, QStringLiteral("exit"))->trigger();
    });
    toolbarKey(be3, QStringLiteral("new"))->trigger();

    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(caption, whole);
    const QString second = (QStringLiteral("ZWEITES ") + QString(52, QChar(u'Z'))).left(50);
    EXPECT_EQ(storedNames(QStringLiteral("Bild")), first50 + u'|' + second);
    ASSERT_FALSE(be3.isNull());
    auto* list = child<QTreeWidget>(be3, "lvwDatei");
    EXPECT_EQ(test::currentListText(list), second);
    EXPECT_EQ(be3->windowTitle(), QStringLiteral("BE 3   ") + second);
}

namespace {

class SlotPathLimit : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        registerPictureWindows();
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('SEE')")));
    }

    test::ScriptedSlotChooser chooser;
};

} // namespace

// The slot column holds 255 characters; a picture in a deep folder has a
// longer path. The editor's save is refused as a whole, and the refusal names
// the slot and the object as the user knows them.
TEST_F(SlotPathLimit, APicturePathLongerThanItsSlotIsRefusedNamingTheSlot)
{
    const QString deep =
        folder.file(QStringLiteral("Bilder/") + QString(120, u'a') + u'/' + QString(120, u'b'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString picture = test::savePicture(test::twoColourPicture({20, 20}),
                                              deep + QStringLiteral("/wiese.png"), "PNG");
    ASSERT_GT(picture.size(), 255);
    QPointer<QWidget> be3 =
        openFromMenu(QStringLiteral("Balancieren3"), QStringLiteral("frmBalance3"));
    ASSERT_FALSE(be3.isNull());

    const struct
    {
        const char* key; // of BE 3's toolbar
        const char* object;
    } cases[] = {{"edit", "SEE"}, {"new", "WIESE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        prompt.clear();
        whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
            chooser.pictures = {picture};
            editor->findChild<QToolButton*>(QStringLiteral("cmdPicture3"))->click();
            if (c.key == QLatin1String("new"))
                prompt.answerInput(QStringLiteral(" wiese"));
            toolbarKey(editor, QStringLiteral("saveexit"))->trigger();
            toolbarKey(editor, QStringLiteral("exit"))->trigger();
        });
        toolbarKey(be3, QString::fromLatin1(c.key))->trigger();
        EXPECT_EQ(prompt.texts().join(u'|').toStdString(),
                  QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank (Das Feld „Bild "
                                 "3 von ‚%1‘“ fasst höchstens 255 Zeichen).")
                      .arg(QString::fromLatin1(c.object))
                      .toStdString());
        EXPECT_EQ(storedNames(QStringLiteral("Bild")), QStringLiteral("SEE"));
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT count(*) FROM BildBegriff"));
        EXPECT_EQ(rs ? rs->value(0).toInt() : -1, 0);
    }
}
