#pragma once

#include "Database.h"
#include "Globals.h"
#include "Schema.h"

#include <QSettings>
#include <QTemporaryDir>

namespace zerin::test {

// Points the data folder and the settings of a benchmark program at a
// temporary folder and opens a new database "bench.mdb" there; false when it
// does not open.
inline bool openBenchDatabase(const QTemporaryDir& dir)
{
    gstrAppPath = dir.path() + u'/';
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    gstrConnect = ConnectInfo{gstrAppPath + QStringLiteral("bench.mdb"), kDefaultDatabasePassword};
    return ConnectDatabase();
}

} // namespace zerin::test
