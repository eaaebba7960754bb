/*
 * Tests SaveRegSetting and GetRegSetting against a fresh temporary folder per test. Both the
 * native and INI user-scope paths of QSettings are pointed at that folder, so every read and write
 * stays inside it. The fixture's get helper reads under a fixed application and section with a
 * default of "default", which lets a test tell a missing key from a stored one. The cases cover
 * where the store file lands, defaults for absent keys, round-tripping awkward text, integers
 * written straight through QSettings, and a write whose folder cannot be made.
 */
#include "Registry.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

const QString kApp = QStringLiteral("ZERIN");
const QString kSection = QStringLiteral("Settings");

// Every test gets its own settings folder, so nothing reaches the real home.
class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        redirect(m_dir.path());
    }

    static void redirect(const QString& folder)
    {
        // Both formats are redirected so the test holds whichever format the store writes.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }

    QString get(const QString& key, const QString& defaultValue = QStringLiteral("default")) const
    {
        return GetRegSetting(kApp, kSection, key, defaultValue);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Registry, TheStoreLivesInTheRedirectedFolder)
{
    ASSERT_TRUE(
        SaveRegSetting(kApp, kSection, QStringLiteral("BE1: ActSizer"), QStringLiteral("1")));
    // Opening organization "zup" and application kApp directly shows which file the store used:
    // the expected path is folder/zup/ZERIN.conf.
    const QSettings settings(QStringLiteral("zup"), kApp);
    EXPECT_EQ(settings.fileName(), m_dir.path() + QStringLiteral("/zup/ZERIN.conf"));
    EXPECT_TRUE(QFile::exists(settings.fileName()));
}

TEST_F(Registry, AnAbsentValueGivesTheDefault)
{
    EXPECT_EQ(get(QStringLiteral("BE1: ActSizer")), QStringLiteral("default"));
    // An empty default comes back empty, so the given default is returned as it is.
    EXPECT_EQ(get(QStringLiteral("BE1: ActSizer"), QString()), QString());
    ASSERT_TRUE(SaveRegSetting(kApp, kSection, QStringLiteral("Other"), QStringLiteral("x")));
    EXPECT_EQ(get(QStringLiteral("BE1: ActSizer")), QStringLiteral("default"));
    // Another section or application is another key.
    EXPECT_EQ(GetRegSetting(kApp, QStringLiteral("Layouts"), QStringLiteral("Other"),
                            QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(GetRegSetting(QStringLiteral("OTHER"), kSection, QStringLiteral("Other"),
                            QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(Registry, AStoredEmptyTextReadsAsEmptyNotAsTheDefault)
{
    ASSERT_TRUE(SaveRegSetting(kApp, kSection, QStringLiteral("BE2: ActSizer"), QString()));
    EXPECT_EQ(get(QStringLiteral("BE2: ActSizer")), QString());
}

TEST_F(Registry, ValuesComeBackAsWritten)
{
    const QStringList values = {
        QStringLiteral("1234,5678;90"),
        QStringLiteral("a, b"),
        QStringLiteral("  lead and trail  "),
        QStringLiteral("@at the start"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("Größe €"),
        QStringLiteral("C:\\Programme\\Zerin\\"),
        QStringLiteral("line\nbreak"),
        QStringLiteral("5"),
    };
    int n = 0;
    for (const QString& v : values) {
        // Keys run BE1: ActSizer, BE2: ActSizer and so on, one per value, so no value overwrites
        // another before it is checked.
        const QString key = QStringLiteral("BE%1: ActSizer").arg(++n);
        ASSERT_TRUE(SaveRegSetting(kApp, kSection, key, v)) << v.toStdString();
        EXPECT_EQ(get(key), v) << v.toStdString();
    }
    // Overwriting replaces.
    ASSERT_TRUE(
        SaveRegSetting(kApp, kSection, QStringLiteral("BE1: ActSizer"), QStringLiteral("new")));
    EXPECT_EQ(get(QStringLiteral("BE1: ActSizer")), QStringLiteral("new"));
}

TEST_F(Registry, ANumberStoredByOthersReadsAsItsText)
{
    {
        QSettings settings(QStringLiteral("zup"), kApp);
        // The inner scope destroys the QSettings, which writes the integer out before
        // GetRegSetting reads it; the read must turn the integer 5 into the text "5".
        settings.setValue(kSection + QStringLiteral("/Count"), 5);
    }
    EXPECT_EQ(get(QStringLiteral("Count")), QStringLiteral("5"));
}

TEST_F(Registry, AFailedWriteIsReported)
{
    // The settings folder would have to be made inside a file.
    const QString blocker = m_dir.path() + QStringLiteral("/blocker");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The redirected folder is now a plain file, so the settings folder cannot be created under it
    // and SaveRegSetting must return false; the read then finds nothing and yields the default.
    redirect(blocker);
    EXPECT_FALSE(
        SaveRegSetting(kApp, kSection, QStringLiteral("BE1: ActSizer"), QStringLiteral("x")));
    EXPECT_EQ(get(QStringLiteral("BE1: ActSizer")), QStringLiteral("default"));
}
