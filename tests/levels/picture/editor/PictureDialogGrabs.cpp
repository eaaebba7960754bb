// The editor, the favourites manager and the favourite entry dialog written as
// PNG files to look at (only when ZERIN_GRAB_DIR names a folder).
#include "Database.h"
#include "RecordingReporter.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "StoredRows.h"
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

// Reads ZERIN_GRAB_DIR on each call; an unset variable gives an empty string, and the test below
// skips on that, so save is never reached without a folder.
QString grabDir()
{
    return qEnvironmentVariable("ZERIN_GRAB_DIR");
}

// Renders the widget as it is currently laid out into a PNG called name inside the grab folder;
// the bool from QPixmap::save is not checked, so an unwritable folder writes nothing and the test
// still passes.
void save(QWidget* w, const char* name)
{
    w->grab().save(QDir(grabDir()).filePath(QString::fromLatin1(name)));
}

TEST(PictureDialogGrabs, EditorManagerAndEntryDialog)
{
    if (grabDir().isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    // Cleared at both ends so windows registered by an earlier test, or by these dialogs, are not
    // found by the next one.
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
    // SOMMER gets pictures in slots 1 and 8 and colours in slots 2 and 12, so the editor's grab
    // shows both kinds of slot and empty ones between them.
    const qint32 sommer = test::rows::addBild(QStringLiteral("SOMMER"));
    test::rows::addSlot(sommer, 1, 1, a);
    test::rows::addSlot(sommer, 2, 2, QStringLiteral("255"));
    test::rows::addSlot(sommer, 8, 1, b);
    test::rows::addSlot(sommer, 12, 2, QStringLiteral("16711680"));
    test::rows::addFavourite(a, QStringLiteral("1"), 1, QStringLiteral("Der See im Sommer"));
    test::rows::addFavourite(b, QStringLiteral("1"), 2, QStringLiteral("Wald"));
    // A favourite whose file does not exist, so the manager's grab also shows how such an entry is
    // listed.
    test::rows::addFavourite(QStringLiteral("/weg/fehlt.png"), QStringLiteral("1"), 3,
                             QStringLiteral("Fehlt"));

    {
        // Each dialog lives in its own block and is destroyed before the next one is built.
        frmBalance3Edit editor;
        editor.setBE(3);
        editor.setBildNr(sommer);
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
        // EditFavorit does not return until the dialog is closed, so the grab and the reject are
        // queued to run from inside its event loop.
        QTimer::singleShot(0, [&] {
            save(&entry, "frmEditFavorit.png");
            entry.reject();
        });
        entry.EditFavorit(type, value, description);
    }
    WindowRegistry::instance().clear();
}

} // namespace
