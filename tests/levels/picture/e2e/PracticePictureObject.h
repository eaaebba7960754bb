#pragma once

// "ÜBUNGSBILDER" as a first start leaves it: the six practice pictures and
// the clips in the data folder, and one picture object of the six pictures
// followed by six colours.

#include "AnimationClips.h"
#include "Database.h"
#include "Globals.h"
#include "PracticePictures.h"
#include "SqlLiterals.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zerin::test {

inline void addPracticePictureObject()
{
    ASSERT_TRUE(PracticePictures::install(gstrAppPath));
    ASSERT_TRUE(AnimationClips::install(gstrAppPath));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('ÜBUNGSBILDER')")));
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(BildNr) FROM Bild"));
    ASSERT_TRUE(rs);
    const qint32 nr = qint32(rs->value(0).toLongLong());
    const QStringList names = PracticePictures::names();
    ASSERT_EQ(names.size(), 6);
    int sort = 1;
    for (const QString& name : names)
        ASSERT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) "
                           "VALUES (%1, %2, 1, %3)")
                .arg(nr)
                .arg(SqlQuote(gstrAppPath + PracticePictures::relativeFolder() + name))
                .arg(sort++)));
    for (const char* colour : {"8454143", "65535", "33023", "255", "16744576", "16711680"})
        ASSERT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) "
                           "VALUES (%1, '%2', 2, %3)")
                .arg(nr)
                .arg(QString::fromLatin1(colour))
                .arg(sort++)));
}

} // namespace zerin::test
