#pragma once

// A temporary database for the favourites tests and the rows they start from.

#include "Database.h"
#include "RecordingReporter.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "StoredRows.h"
#include "TestFolder.h"
#include "TextUtil.h"
#include "WindowRegistry.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zerin::test {

class FavouriteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowRegistry::instance().clear();
        ASSERT_TRUE(ConnectDatabase());
    }
    void TearDown() override { WindowRegistry::instance().clear(); }

    // Stores a row as it stands (no trimming); the type and sort as given, an
    // empty type text as Null. Returns its id.
    static qint32 addRow(const QString& value, const QString& type, qint32 sort,
                         const QString& description = {})
    {
        return rows::addFavourite(value, type, sort, description);
    }
    // "value:type:sort" of every row, in id order.
    static QStringList stored()
    {
        QStringList out;
        RecordsetPtr rs = OpenRecordset(QStringLiteral(
            "SELECT BildBegriff, BildTyp, sort FROM tblBildFavoriten ORDER BY BildFavoritNr"));
        for (; rs && !rs->eof(); rs->moveNext())
            out << textOf(rs->value(0)) + u':' + textOf(rs->value(1)) + u':' + textOf(rs->value(2));
        return out;
    }
    // A trigger that makes the matching statement fail.
    static void failWhen(const QString& triggerSql)
    {
        ASSERT_TRUE(gcnnDB().executeNative(triggerSql));
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    // What the image boxes report (a favourite's missing file, shown without a test).
    RecordingReporter boxReports;
};

} // namespace zerin::test
