// Pictures of the shell's windows for a person to look at: written only when
// ZERIN_GRAB_DIR names a folder, skipped otherwise.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/shell_tests --gtest_filter='ShellGrabs.*'

#include "ChildWindowOpener.h"
#include "ScriptedPrompt.h"
#include "UserLocale.h"
#include "WindowRegistry.h"
#include "Zerin.h"
#include "frmAbout.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

QString grabFolder()
{
    // An unset variable gives an empty string, which makes the test skip.
    return qEnvironmentVariable("ZERIN_GRAB_DIR");
}

// A plain child window with a caption and a line of text.
QWidget* sampleWindow(const QString& form, const QString& caption)
{
    auto* w = new QWidget;
    // Registering under the form name lets the window registry find this widget like the program's
    // own child windows.
    registerWindow(w, form);
    w->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(new QLabel(caption, w), 0, Qt::AlignCenter);
    w->resize(420, 260);
    return w;
}

TEST(ShellGrabs, MainWindowFensterMenuAndAboutBox)
{
    const QString folder = grabFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(folder);
    // Clearing first keeps windows and factories left by earlier tests out of the pictures; the
    // end of the test clears again.
    WindowRegistry::instance().clear();
    zerin::test::ScriptedPrompt prompt;
    // Every question is answered Yes, so no box can stop the run.
    prompt.answer(MsgResult::Yes);
    setUserLocale(QLocale(QLocale::German, QLocale::Germany));
    {
        Zerin window;
        window.registerAsMain();
        window.setGeometry(0, 0, 1280, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        // The wait lets the window lay itself out and paint before it is grabbed.
        QTest::qWait(300);
        window.updateMenuStateForMain();
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/main.png")));

        auto& registry = WindowRegistry::instance();
        // These factories make Balancieren(2) and Adressen() open sample windows with the given
        // captions.
        registry.registerFactory(QStringLiteral("frmBalance2"), [] {
            return sampleWindow(QStringLiteral("frmBalance2"), QStringLiteral("BE 2"));
        });
        registry.registerFactory(QStringLiteral("frmAdresse"), [] {
            return sampleWindow(QStringLiteral("frmAdresse"), QStringLiteral("Adressen"));
        });
        window.Balancieren(2);
        window.Adressen();
        window.TileSideBySide();
        QTest::qWait(100);
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/tiled.png")));

        auto* fenster = window.findChild<QMenu*>(QStringLiteral("Fenster"));
        QAction* menuAction = fenster->menuAction();
        const QRect at = window.menuBar()->actionGeometry(menuAction);
        // The popup is its own top-level window, so grabbing the main window leaves it out; it is
        // drawn onto the shot at its position mapped into window coordinates.
        fenster->popup(window.menuBar()->mapToGlobal(at.bottomLeft()));
        QTest::qWait(200);
        QPixmap shot = window.grab();
        {
            // The painter is scoped so it is finished before the pixmap is saved.
            QPainter p(&shot);
            p.drawPixmap(window.mapFromGlobal(fenster->pos()), fenster->grab());
        }
        fenster->hide();
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/fenster.png")));

        auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("ToolMain"));
        const QPixmap bar = toolbar->grab();
        // Three-fold enlargement with FastTransformation keeps the icon pixels hard-edged instead
        // of blurred.
        EXPECT_TRUE(bar.scaled(bar.size() * 3, Qt::KeepAspectRatio, Qt::FastTransformation)
                        .save(folder + QStringLiteral("/toolbar-3x.png")));

        // Parented to the main window, as the program would open it.
        frmAbout about(&window);
        about.show();
        QTest::qWait(100);
        EXPECT_TRUE(about.grab().save(folder + QStringLiteral("/about.png")));
        about.close();
        window.close();
    }
    WindowRegistry::instance().clear();
    resetUserLocale();
}

} // namespace
