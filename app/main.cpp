#include "DatabaseBackup.h"
#include "HeapTuning.h"
#include "MediaVideoPlayer.h"
#include "MessageBoxPrompt.h"
#include "ProgramStyle.h"
#include "ProgramWindows.h"
#include "Reporter.h"
#include "StartupSequence.h"
#include "ToolbarIcons.h"
#include "UserLocale.h"
#include "Zerin.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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

// The program speaks German. Without regional settings of the user's own (the
// C/POSIX locale) dates and numbers are shown and read the German way.
void chooseUserLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) {
        const QLocale german(QLocale::German, QLocale::Germany);
        QLocale::setDefault(german);
        setUserLocale(german);
    }
}

} // namespace

int main(int argc, char** argv)
{
    tuneHeapForLargeQueries();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerin"));
    QApplication::setOrganizationName(QStringLiteral("zup"));
    QApplication::setWindowIcon(ToolbarIcons::applicationIcon());
    useProgramStyle();
    loadGermanTranslations(app);
    chooseUserLocale();
    MessageBoxPrompt prompt;
    setPromptService(&prompt);
    // The image box reports through the program's own message boxes.
    ostrapic::setReporter([](const QString& title, const QString& text) {
        MsgBox(text, MsgButtons::OK, MsgIcon::Critical, title);
    });

    // Every window opens through the registry, also the level a start level
    // opens during the start-up.
    registerProgramWindows();
    // The video backend loads while the program starts, away from the user
    // interface, so that the first BE 4 or BE 6 does not wait for it.
    preloadMediaBackend();

    // The start-up runs for the main window; a second instance ends here
    // without having touched anything. It removes what a backup or restore that
    // was killed left behind.
    StartupOptions options = StartupSequence::defaultOptions();
    options.removeLeftovers = &admin::removeLeftoverTemporaries;
    StartupSequence startup(std::move(options));
    int rc = 0;
    {
        Zerin window;
        if (startup.run(window) != StartupSequence::Outcome::Refused) {
            window.finishStartup();
            rc = app.exec();
        }
    }
    setPromptService(nullptr);
    return rc;
}
