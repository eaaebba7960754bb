/*
 * Runs every line of jet_statements.sql on a newly connected database: blank lines and "--" lines
 * are skipped, lines starting with SELECT go through query and all others through execute, and
 * each must succeed, with more than 100 run in all. A second test stores a text list with line
 * ends, '#' and '&' inside a literal and checks it reads back unchanged. The TestFolder and
 * ScriptedPrompt are declared before ConnectDatabase in both tests.
 */
#include "Database.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zerin;

// Every statement form the program builds runs, as built, on a database at the
// current schema version.
TEST(JetStatements, EveryFormTheProgramBuildsRuns)
{
    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(ConnectDatabase());

    QFile file(QStringLiteral(ZERIN_TEST_DATA_DIR "/jet_statements.sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int run = 0;
    int lineNo = 0;
    while (!file.atEnd()) {
        // readLine keeps the line end, which is removed so it does not become part of the
        // statement.
        const QString line = QString::fromUtf8(file.readLine()).remove(u'\n');
        ++lineNo;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QStringLiteral("--")))
            continue;
        RecordsetPtr rs;
        DbError error;
        const bool isQuery =
            line.trimmed().startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive);
        // The failing line's number, text and database error are printed, so one bad line does not
        // hide the others.
        const bool ok = isQuery ? gcnnDB().query(line, rs, &error) : gcnnDB().execute(line, &error);
        EXPECT_TRUE(ok) << "line " << lineNo << ": " << line.toStdString() << "\n  "
                        << error.description.toStdString();
        ++run;
    }
    EXPECT_GT(run, 100);
}

// A text address list holds line ends inside its literal.
TEST(JetStatements, LineEndsInsideATextLiteralSurvive)
{
    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(ConnectDatabase());
    // Outside apostrophes '#' opens a date literal and '&' becomes '||'; inside this literal both,
    // and the CRLF line ends, must be stored as typed.
    const QString list = QStringLiteral("Erste Adresse\r\nZweite # & Adresse\r\n");
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Timer2 (Timer2ID, TextAdressenFeld) VALUES (1, '%1')")
            .arg(list)));
    EXPECT_EQ(
        OpenRecordset(QStringLiteral("SELECT TextAdressenFeld FROM Timer2"))->value(0).toString(),
        list);
}
