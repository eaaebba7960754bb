/*
 * Points the program's data folder, database name and connection at a fresh temporary folder while
 * a test runs, and closes the database on the way out.
 */
#include "TestFolder.h"

#include "Database.h"
#include "Globals.h"

namespace zerin::test {

TestFolder::TestFolder()
{
    gstrAppPath = path();
    gstrDatabase = QStringLiteral("Zerin8.mdb");
    gstrConnect = ConnectInfo{databasePath(), kDefaultDatabasePassword};
}

TestFolder::~TestFolder()
{
    // The destructor body runs before m_dir is destroyed, so the database is closed before the
    // temporary folder and its files are removed.
    gcnnDB().close();
    gstrAppPath.clear();
}

QString TestFolder::path() const
{
    return m_dir.path() + u'/';
}

QString TestFolder::file(const QString& name) const
{
    return path() + name;
}

QString TestFolder::databasePath() const
{
    return file(QStringLiteral("Zerin8.mdb"));
}

} // namespace zerin::test
