// The built library file as a host sees it: loaded at run time, reached only
// through its C entry points and Qt's meta-object system, and depending on
// nothing but Qt and the C/C++ runtime. This program does not link it.

#include "TestPictures.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMetaProperty>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using zerin::test::isNear;
using zerin::test::isUniform;

namespace {

using CreateFunction = QWidget* (*)(const char*, QWidget*);
using VersionFunction = const char* (*)();

// Each test starts with the library loaded and both entry points resolved. The ASSERTs in SetUp
// end the test before its body runs if the file does not load or a symbol is missing, so the test
// bodies call m_create and m_version without checking them.
class LibraryFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library.setFileName(QStringLiteral(OSTRAPIC_FILE));
        ASSERT_TRUE(m_library.load()) << m_library.errorString().toStdString();
        // resolve returns null for a symbol the file does not export. The casts only give the
        // addresses the signatures the tests call them with, so the aliases above must match the
        // exported functions.
        m_create = reinterpret_cast<CreateFunction>(m_library.resolve("ostrapic_create"));
        m_version = reinterpret_cast<VersionFunction>(m_library.resolve("ostrapic_version"));
        ASSERT_NE(m_create, nullptr);
        ASSERT_NE(m_version, nullptr);
    }

    // The box is destroyed before the library could go: it is never unloaded.
    QLibrary m_library;
    CreateFunction m_create = nullptr;
    VersionFunction m_version = nullptr;
};

// The libraries the file names as needed, read from its dynamic section.
QStringList neededLibraries(const QString& file, QString* soname)
{
    // Returns an empty list when readelf is not on the path, does not finish within 30 seconds, or
    // exits with an error; the caller takes an empty list as a reason to skip. soname is written
    // only when a SONAME entry is found, so it must point at a string.
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        return {};
    QProcess process;
    process.start(readelf, {QStringLiteral("-d"), file});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    QStringList needed;
    // Matches a tag in parentheses and the first bracketed name after it. For example "(NEEDED)
    // Shared library: [libc.so.6]" captures NEEDED and libc.so.6. The pattern is static, so it is
    // compiled once.
    static const QRegularExpression entry(
        QStringLiteral(R"(\((NEEDED|SONAME)\)[^\[]*\[([^\]]+)\])"));
    for (auto it = entry.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) == QLatin1String("NEEDED"))
            needed << match.captured(2);
        else
            *soname = match.captured(2);
    }
    return needed;
}

} // namespace

// Checks the versioned file name, the soname the build gives it, that a file under the soname lies
// in the same folder, and the version string the entry point returns.
TEST_F(LibraryFile, IsItsOwnVersionedFile)
{
    const QFileInfo file(QStringLiteral(OSTRAPIC_FILE));
    EXPECT_EQ(file.fileName(), QStringLiteral("libostrapic.so.1.0.0.1"));
    EXPECT_EQ(QString::fromLatin1(OSTRAPIC_SONAME), QStringLiteral("libostrapic.so.1"));
    // It lies in the program's folder, beside the program.
    EXPECT_TRUE(QFileInfo::exists(file.dir().filePath(QStringLiteral(OSTRAPIC_SONAME))));
    EXPECT_STREQ(m_version(), "1.00.0001");
}

TEST_F(LibraryFile, FactoryCreatesTheBoxByProgIdOrClassId)
{
    // The ProgID matches in any letter case, and the class ID with or without braces in either
    // case. No parent is given, so the unique_ptr deletes each box.
    for (const char* name :
         {"ostrapic.kovsImgBox", "OSTRAPIC.KOVSIMGBOX", "{A1CEA29C-8634-446D-B0CF-2AF24CC7B314}",
          "a1cea29c-8634-446d-b0cf-2af24cc7b314"}) {
        std::unique_ptr<QWidget> box(m_create(name, nullptr));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_STREQ(box->metaObject()->className(), "zerin::ostrapic::kovsImgBox");
    }
    // Another class of the library, a name without its prefix, an empty name and a bare prefix all
    // return null, and so does a null pointer below.
    for (const char* name : {"ostrapic.clsDeclaration", "kovsImgBox", "", "ostrapic"})
        EXPECT_EQ(m_create(name, nullptr), nullptr) << name;
    EXPECT_EQ(m_create(nullptr, nullptr), nullptr);
}

TEST_F(LibraryFile, HostReachesTheMembersByName)
{
    QWidget host;
    host.resize(200, 150);
    QWidget* box = m_create("ostrapic.kovsImgBox", &host);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &host);
    box->setGeometry(0, 0, 90, 81);
    host.show();

    const QMetaObject* meta = box->metaObject();
    for (const char* name : {"Position", "Border", "BackGroundColor", "PicturePath"})
        EXPECT_GE(meta->indexOfProperty(name), 0) << name;
    // indexOfMethod takes normalized signatures, so reference and pointer parameters are written
    // without spaces, as "qint16&" and "QMimeData*&".
    for (const char* name :
         {"SetBorder()", "SetPosition()", "Show_Image()", "PropertyChanged(QString)", "PicClick()",
          "PicKeyPress(qint16&)", "PicOLEStartDrag(QMimeData*&,qint32&)"})
        EXPECT_GE(meta->indexOfMethod(name), 0) << name;

    // With no picture, Show_Image leaves the inner area, 2 pixels inside the border, in the colour
    // "255", which is red.
    EXPECT_TRUE(box->setProperty("Border", 1));
    EXPECT_TRUE(box->setProperty("BackGroundColor", QStringLiteral("255")));
    EXPECT_EQ(box->property("BackGroundColor").toString(), QStringLiteral("255"));
    EXPECT_EQ(box->property("Border").toInt(), 1);
    EXPECT_TRUE(QMetaObject::invokeMethod(box, "Show_Image"));
    const QImage pixels = box->grab().toImage();
    EXPECT_TRUE(isUniform(pixels, pixels.rect().adjusted(2, 2, -2, -2), Qt::red));

    // A picture, shown the way the picture windows show one.
    QTemporaryDir dir;
    const QString path = zerin::test::savePicture(zerin::test::twoColourPicture(QSize(100, 50)),
                                                  dir.filePath(QStringLiteral("wide.png")), "PNG");
    // 100 x 50 fitted into the 86 x 77 inner area is 86 x 43. Red is sampled at column 22 and blue
    // at column 62, and the rows below 2 + 43 keep the red box colour.
    EXPECT_TRUE(box->setProperty("PicturePath", path));
    EXPECT_TRUE(QMetaObject::invokeMethod(box, "Show_Image"));
    const QImage shown = box->grab().toImage();
    EXPECT_TRUE(isNear(shown.pixelColor(2 + 20, 2 + 20), Qt::red));
    EXPECT_TRUE(isNear(shown.pixelColor(2 + 60, 2 + 20), Qt::blue));
    EXPECT_TRUE(isUniform(shown, QRect(2, 2 + 43, 86, 77 - 43), Qt::red));
}

TEST(LibraryNeeds, OnlyQtAndTheRuntime)
{
    QString soname;
    const QStringList needed = neededLibraries(QStringLiteral(OSTRAPIC_FILE), &soname);
    // An empty list also comes from a readelf failure, so the test skips rather than fails.
    if (needed.isEmpty())
        GTEST_SKIP() << "readelf is not available to read the needed libraries";
    EXPECT_EQ(soname, QStringLiteral("libostrapic.so.1"));
    // Qt, the C++ and C runtime, and in a sanitizer build its runtime.
    static const QRegularExpression allowed(QStringLiteral(
        R"(^(libQt6(Core|Gui|Widgets)\.so\.6|libstdc\+\+\.so\.\d+|libm\.so\.\d+|libgcc_s\.so\.\d+|)"
        R"(libc\.so\.\d+|ld-linux[-\w.]*\.so\.\d+|libasan\.so\.\d+|libubsan\.so\.\d+)$)"));
    // Every needed library must match the allow list, and Qt Widgets must be among them.
    for (const QString& library : needed)
        EXPECT_TRUE(allowed.match(library).hasMatch()) << library.toStdString();
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6")));
}
