// zerin_dbcheck: checks the database of a data folder, opened exactly as the
// program opens it (the file and password from the folder's "Zerin.ini", the
// program's text collation registered).
//
//   zerin_dbcheck [data folder]
//
// Without a folder it checks the program's own data folder. Exit code 0: the
// database is healthy; 1: it is damaged (the findings on standard error);
// 2: it could not be checked (no database file, it cannot be opened).

#include "AppPaths.h"
#include "Database.h"
#include "DatabaseCheck.h"
#include "DatabaseLocation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

using namespace zerin;

namespace {

void print(FILE* to, const QString& line)
{
    std::fprintf(to, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(u'-'))) {
        print(stderr, QStringLiteral("usage: zerin_dbcheck [data folder]"));
        return 2;
    }
    const QString folder = args.isEmpty() ? resolveDataFolder() : args[0];
    const ConnectInfo info = connectInfoOfFolder(folder);
    if (!QFileInfo(info.databasePath).isFile()) {
        print(stderr, QStringLiteral("cannot check: no database file %1").arg(info.databasePath));
        return 2;
    }
    Connection connection;
    DbError error;
    if (!connection.open(info, &error)) {
        print(stderr, QStringLiteral("cannot check: %1 does not open: %2")
                          .arg(info.databasePath, error.description));
        return 2;
    }
    const QStringList findings = DatabaseCheck(connection).findings();
    if (findings.isEmpty()) {
        print(stdout, QStringLiteral("healthy: %1").arg(info.databasePath));
        return 0;
    }
    print(stderr, QStringLiteral("damaged: %1").arg(info.databasePath));
    for (const QString& finding : findings)
        print(stderr, QStringLiteral("  ") + finding);
    return 1;
}
