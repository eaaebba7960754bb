// Backs the database of a data folder up and restores its backups, one after
// the other, until it is killed: the child of the kill test. Between the rounds
// it writes, so that every backup differs from the live file.
#include "DatabaseBackup.h"

#include "Database.h"
#include "Globals.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <cstdio>

using namespace zerin;
using namespace zerin::admin;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: admin_backup_kill_child <data folder>\n", stderr);
        return 2;
    }
    gstrAppPath = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    gstrDatabase = QStringLiteral("Zerin8.mdb");
    gstrConnect = {gstrAppPath + gstrDatabase, kDefaultDatabasePassword};
    const QString folder = gstrAppPath + QStringLiteral("Sicherung/");
    QDir().mkpath(folder);
    DatabaseBackup service(DatabaseFiles::current(), kDefaultDatabasePassword);
    auto* random = QRandomGenerator::global();
    for (qint64 round = 0;; ++round) {
        if (!ConnectDatabase())
            return 1;
        const qint32 key = GetNewID(gstrKundeTable, QStringLiteral("idKunde"));
        ExecuteSQL(
            QStringLiteral("INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES (%1, 'Runde %2')")
                .arg(key)
                .arg(round));
        gcnnDB().close();
        // As the backup dialog does it, under five stamped names.
        QString error;
        service.removeLeftovers(folder);
        if (service.compact(&error) && service.replaceLiveWithCompacted(&error))
            service.copyLiveTo(folder, QStringLiteral("2026121415300%1.MDB").arg(round % 5),
                               &error);
        service.removeCompacted();
        const QStringList backups = QDir(folder).entryList({QStringLiteral("*.MDB")}, QDir::Files);
        if (backups.isEmpty())
            continue;
        const QString chosen = folder + backups.at(int(random->bounded(qsizetype(backups.size()))));
        if (!service.isValidBackup(chosen))
            return 3;                    // a backup that was renamed into place is always whole
        service.removeLeftovers(folder); // as the restore dialog does
        restoreClosed(
            service, chosen, [] { return ConnectDatabase(); }, [] { gcnnDB().close(); }, &error);
        gcnnDB().close();
    }
}
