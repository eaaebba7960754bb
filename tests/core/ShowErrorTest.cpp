// An error a routine throws reaches the user as one box: its description read
// as UTF-8, whatever produced it (the program's own texts or the database's).
#include "Database.h"
#include "Prompt.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

using namespace zerin;

namespace {

// The one box showError shows for `text`.
void expectErrorBox(const test::ScriptedPrompt& prompt, const QString& text, MsgIcon icon)
{
    ASSERT_EQ(prompt.messages().size(), 1u);
    const MsgRequest& m = prompt.messages().front();
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.title, QStringLiteral("Zerin"));
    EXPECT_EQ(m.icon, icon);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
}

} // namespace

TEST(ShowError, TheDescriptionIsReadAsUtf8AndShownWithTheCallersIcon)
{
    struct Case
    {
        const char* thrown;
        QString shown;
    };
    const Case cases[] = {
        {"Typen unverträglich", QStringLiteral("Typen unverträglich")},
        {"Überlauf", QStringLiteral("Überlauf")},
        {"Die Tabelle „Größe“ fehlt in der Datenbank.",
         QStringLiteral("Die Tabelle „Größe“ fehlt in der Datenbank.")},
        {"std::bad_alloc", QStringLiteral("std::bad_alloc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrown);
        const std::runtime_error e(c.thrown);
        EXPECT_EQ(errorText(e), c.shown);
        for (const MsgIcon icon : {MsgIcon::None, MsgIcon::Critical}) {
            test::ScriptedPrompt prompt;
            showError(e, icon);
            expectErrorBox(prompt, c.shown, icon);
        }
    }
}

TEST(ShowError, ADatabaseMessageWithUmlautsComesThroughWhole)
{
    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(ConnectDatabase());
    Connection& db = gcnnDB();

    // SQLite's own message, as it comes from the library.
    sqlite3_stmt* statement = nullptr;
    ASSERT_NE(sqlite3_prepare_v2(db.handle(), "SELECT * FROM \"Größe\"", -1, &statement, nullptr),
              SQLITE_OK);
    sqlite3_finalize(statement);
    const std::runtime_error raw(sqlite3_errmsg(db.handle()));
    prompt.clear();
    showError(raw);
    expectErrorBox(prompt, QStringLiteral("no such table: Größe"), MsgIcon::None);

    // A constraint the database layer describes, thrown on as the program's
    // routines throw a text (QString::toStdString).
    ASSERT_TRUE(db.executeNative(QStringLiteral("CREATE TABLE \"Größe\" (\"Maß\" TEXT UNIQUE)")));
    ASSERT_TRUE(db.executeNative(QStringLiteral("INSERT INTO \"Größe\" VALUES ('groß')")));
    DbError error;
    ASSERT_FALSE(db.executeNative(QStringLiteral("INSERT INTO \"Größe\" VALUES ('groß')"), &error));
    ASSERT_TRUE(error.description.contains(QStringLiteral("Größe.Maß")))
        << error.description.toStdString();
    const std::runtime_error described(error.description.toStdString());
    prompt.clear();
    showError(described, MsgIcon::Critical);
    expectErrorBox(prompt, error.description, MsgIcon::Critical);
}

TEST(ShowError, ATrappedStepEndsAtItsErrorAndTheCallerGoesOn)
{
    test::ScriptedPrompt prompt;
    QStringList done;
    trapped([&] { done << QStringLiteral("eins"); });
    trapped(MsgIcon::Critical, [&] {
        done << QStringLiteral("zwei");
        throw std::overflow_error("Überlauf");
        done << QStringLiteral("nie");
    });
    done << QStringLiteral("drei");
    EXPECT_EQ(done, (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"),
                                 QStringLiteral("drei")}));
    expectErrorBox(prompt, QStringLiteral("Überlauf"), MsgIcon::Critical);
}
