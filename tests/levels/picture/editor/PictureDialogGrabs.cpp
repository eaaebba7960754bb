// The editor, the favourites manager and the favourite entry dialog written as
// PNG files to look at (only when ZERIN_GRAB_DIR names a folder).
#include "Database.h"
#include "RecordingReporter.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TestPictures.h"
#include "WindowRegistry.h"
#include "frmBalance3Edit.h"
#include "frmEditFavorit.h"
#include "frmFavoritenVerwaltung.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

QString grabDir()
{
    return qEnvironmentVariable("ZERIN_GRAB_DIR");
}

void save(QWidget* w, const char* name)
{
    w->grab().save(QDir(grabDir()).filePath(QString::fromLatin1(name)));
}

TEST(PictureDialogGrabs, EditorManagerAndEntryDialog)
{
    if (grabDir().isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    WindowRegistry::instance().clear();
    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    test::RecordingReporter reports;
    ASSERT_TRUE(ConnectDatabase());
    const QString a = test::savePicture(
        test::twoColourPicture({300, 200}, QColor(30, 120, 200), QColor(240, 200, 40)),
        folder.file(QStringLiteral("see.png")), "PNG");
    const QString b = test::savePicture(
        test::twoColourPicture({200, 300}, QColor(40, 160, 60), QColor(200, 60, 40)),
        folder.file(QStringLiteral("wald.png")), "PNG");
    auto exec = [](const QString& sql) { EXPECT_TRUE(ExecuteSQL(sql)); };
    exec(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('SOMMER')"));
    exec(QStringLiteral(
             "INSERT INTO BildBegriff (BildBegriff, BildTyp, BildNr, sort) VALUES ('%1', 1, 1, 1)")
             .arg(a));
    exec(QStringLiteral(
        "INSERT INTO BildBegriff (BildBegriff, BildTyp, BildNr, sort) VALUES ('255', 2, 1, 2)"));
    exec(QStringLiteral(
             "INSERT INTO BildBegriff (BildBegriff, BildTyp, BildNr, sort) VALUES ('%1', 1, 1, 8)")
             .arg(b));
    exec(QStringLiteral("INSERT INTO BildBegriff (BildBegriff, BildTyp, BildNr, sort) VALUES "
                        "('16711680', 2, 1, 12)"));
    exec(QStringLiteral("INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, BildTyp, sort) "
                        "VALUES ('%1', 'Der See im Sommer', 1, 1)")
             .arg(a));
    exec(QStringLiteral("INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, BildTyp, sort) "
                        "VALUES ('%1', 'Wald', 1, 2)")
             .arg(b));
    exec(QStringLiteral("INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, BildTyp, sort) "
                        "VALUES ('/weg/fehlt.png', 'Fehlt', 1, 3)"));

    {
        frmBalance3Edit editor;
        editor.setBE(3);
        editor.setBildNr(1);
        editor.LoadDefault();
        editor.setCaption(QStringLiteral("SOMMER"));
        editor.show();
        save(&editor, "frmBalance3Edit.png");
    }
    {
        frmFavoritenVerwaltung manager;
        ASSERT_TRUE(manager.begin(a, {}, 1));
        manager.show();
        save(&manager, "frmFavoritenVerwaltung.png");
    }
    {
        frmEditFavorit entry;
        qint32 type = 1;
        QString value = a;
        QString description = QStringLiteral("Der See im Sommer");
        QTimer::singleShot(0, [&] {
            save(&entry, "frmEditFavorit.png");
            entry.reject();
        });
        entry.EditFavorit(type, value, description);
    }
    WindowRegistry::instance().clear();
}

} // namespace
