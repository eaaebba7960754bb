// Kills a child that backs up and restores the database at random moments, many
// times over, and checks after each kill that the live file opens with its
// password and passes the integrity check, as the program would find it at its
// next start. ZERIN_KILL_TRIALS sets the number of kills.
#include "Database.h"
#include "Globals.h"
#include "Schema.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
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
        const QString state = checkLiveFile(folder.databasePath());
        ASSERT_EQ(state, "ok") << "trial " << trial << ", killed after " << delay << " ms";
        ++rounds;
    }
    EXPECT_EQ(rounds, trials);
    // The backups that were renamed into place are whole too.
    for (const QString& name : QDir(folder.file("Sicherung")).entryList({"*.MDB"}, QDir::Files))
        EXPECT_EQ(checkLiveFile(folder.file("Sicherung/" + name)), "ok") << name.toStdString();
}

} // namespace
