// Kills a child that backs up and restores the database at random moments, many
// times over, and checks after each kill what the program finds at its next
// start: once the start has removed the leftovers of the killed run, no
// temporary file remains, and the live file opens with its password and passes
// the integrity check. ZERIN_KILL_TRIALS sets the number of kills.
#include "DatabaseBackup.h"

#include "Database.h"
#include "Globals.h"
#include "Schema.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

QString checkLiveFile(const QString& path)
{
    Connection cnn;
    DbError error;
    if (!cnn.open({path, kDefaultDatabasePassword}, &error))
        return QStringLiteral("öffnet nicht: ") + error.description;
    RecordsetPtr rs;
    if (!cnn.queryNative(QStringLiteral("PRAGMA integrity_check"), rs) || !rs)
        return QStringLiteral("keine Prüfung");
    if (textOf(rs->value(0)) != u"ok")
        return textOf(rs->value(0));
    if (!cnn.queryNative(QStringLiteral("SELECT value FROM ini WHERE item = 'VERSION'"), rs) || !rs)
        return QStringLiteral("keine Version");
    if (textOf(rs->value(0)) != u"10")
        return QStringLiteral("Version ") + textOf(rs->value(0));
    if (!cnn.queryNative(QStringLiteral("SELECT count(*) FROM tblKundeZerin"), rs) || !rs)
        return QStringLiteral("Adressen nicht lesbar");
    return QStringLiteral("ok");
}

// The files of the data folder and its "Sicherung/" that are neither the live
// file with the journal SQLite plays back at the next open, nor the safety
// copy, nor a backup.
QStringList temporaryFiles(const QString& dataFolder)
{
    static const QRegularExpression backup(QStringLiteral("^Sicherung/[0-9]{14}\\.MDB$"));
    const QStringList kept = {QStringLiteral("Zerin8.mdb"), QStringLiteral("Zerin8.mdb-journal"),
                              QStringLiteral("Zerin8.sik")};
    QStringList out;
    const QDir data(dataFolder);
    QStringList names = data.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name :
         QDir(data.filePath(QStringLiteral("Sicherung"))).entryList(QDir::Files | QDir::Hidden))
        names << QStringLiteral("Sicherung/") + name;
    for (const QString& name : std::as_const(names)) {
        if (!kept.contains(name) && !backup.match(name).hasMatch())
            out << name;
    }
    return out;
}

TEST(BackupKill, LiveFileSurvivesKillsAtRandomMoments)
{
    test::TestFolder folder;
    ASSERT_TRUE(ConnectDatabase());
    gcnnDB().close();
    const int trials = qEnvironmentVariableIsSet("ZERIN_KILL_TRIALS")
                           ? qEnvironmentVariableIntValue("ZERIN_KILL_TRIALS")
                           : 30;
    auto* random = QRandomGenerator::global();
    int rounds = 0;
    int leftBehind = 0; // kills that left temporary files
    for (int trial = 0; trial < trials; ++trial) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(ZERIN_KILL_CHILD), {folder.path()});
        ASSERT_TRUE(child.waitForStarted());
        const int delay = int(random->bounded(50, 1500));
        const bool endedByItself = child.waitForFinished(delay);
        ASSERT_FALSE(endedByItself) << "the child ended by itself with " << child.exitCode();
        child.kill();
        child.waitForFinished();
        if (!temporaryFiles(folder.path()).isEmpty())
            ++leftBehind;
        // The next start, before it opens the database.
        admin::removeLeftoverTemporaries();
        const QStringList left = temporaryFiles(folder.path());
        EXPECT_TRUE(left.isEmpty()) << "trial " << trial << ", killed after " << delay
                                    << " ms: " << left.join(u' ').toStdString();
        const QString state = checkLiveFile(folder.databasePath());
        ASSERT_EQ(state, "ok") << "trial " << trial << ", killed after " << delay << " ms";
        ++rounds;
    }
    EXPECT_EQ(rounds, trials);
    std::printf("%d of %d kills left temporary files behind\n", leftBehind, trials);
    // The backups that were renamed into place are whole too.
    for (const QString& name : QDir(folder.file("Sicherung")).entryList({"*.MDB"}, QDir::Files))
        EXPECT_EQ(checkLiveFile(folder.file("Sicherung/" + name)), "ok") << name.toStdString();
}

} // namespace
