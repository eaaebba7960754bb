#include "AppPaths.h"
#include "Database.h"
#include "Globals.h"
#include "HeapTuning.h"
#include "IniFile.h"
#include "MessageBoxPrompt.h"
#include "Reporter.h"
#include "Schema.h"
#include "SystemHelpers.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QTranslator>

using namespace zerin;

namespace {

void loadGermanTranslations(QApplication& app)
{
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}

// Points the program at its data folder and its database.
void setUpDataFolder()
{
    gstrAppPath = resolveDataFolder();
    QDir().mkpath(gstrAppPath);
    const QString computer = ComputerName();
    gstrComputerName = computer.isEmpty() ? QStringLiteral("(local)") : computer;
    const QString database = ReadIni(iniFilePath(), gstrComputerName, QStringLiteral("Database"));
    gstrDatabase = database.isEmpty() ? QStringLiteral("Zerin8.mdb") : database;
    const QString password = ReadIni(iniFilePath(), gstrComputerName, QStringLiteral("DatabasePassword"));
    gstrConnect = ConnectSpec{joinPath(gstrAppPath, gstrDatabase),
                              password.isEmpty() ? kDefaultDatabasePassword : password};
}

} // namespace

int main(int argc, char** argv)
{
    tuneHeapForLargeQueries();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerin"));
    QApplication::setOrganizationName(QStringLiteral("zup"));
    loadGermanTranslations(app);
    MessageBoxPrompt prompt;
    setPromptService(&prompt);
    // The image box reports through the program's own message boxes.
    ostrapic::setReporter([](const QString& title, const QString& text) {
        MsgBox(text, MsgButtons::OK, MsgIcon::Critical, title);
    });

    setUpDataFolder();
    ConnectDatabase();

    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(QStringLiteral("Z E R I N"));
    window.showMaximized();
    const int rc = app.exec();
    setPromptService(nullptr);
    return rc;
}
