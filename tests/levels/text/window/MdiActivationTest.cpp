// BE 2 windows inside the real main window: another child becoming active
// resets an idle window; a dialog opening over it does not.
#include "frmBalance2.h"

#include "ChildWindowOpener.h"
#include "LevelWindowTestSupport.h"
#include "TextWindows.h"
#include "Zerin.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

using namespace zerin;

namespace {

class MdiActivation : public test::LevelWindowTest
{
};

TEST_F(MdiActivation, AnotherChildResetsTheIdleWindowADialogDoesNot)
{
    addDatei(QStringLiteral("Apfel"), {QStringLiteral("A1")});
    addDatei(QStringLiteral("Kirsche"), {QStringLiteral("K1")});
    Zerin mainWindow;
    mainWindow.resize(1200, 800);
    mainWindow.show();
    mainWindow.registerAsMain();
    QApplication::setActiveWindow(&mainWindow);
    registerTextWindows();

    auto* first = dynamic_cast<frmBalance2*>(ChildWindowOpener::openLevel(2));
    ASSERT_TRUE(first);
    EXPECT_TRUE(frameOf(first)->isMaximized());
    select(*first, QStringLiteral("Kirsche"));
    first->BalancelvwDateiClick();
    ASSERT_EQ(first->windowTitle(), QStringLiteral("BE 2   Kirsche"));

    // A dialog over the window is no change of the active child.
    QDialog dialog(first);
    QTimer::singleShot(50, &dialog, &QDialog::accept);
    dialog.exec();
    QApplication::processEvents();
    EXPECT_EQ(selectedName(*first), QStringLiteral("Kirsche"));

    // A second BE 2 window becomes the active child: the first is reset.
    prompt.answer(MsgResult::Yes);
    QWidget* second = ChildWindowOpener::openLevel(2);
    ASSERT_TRUE(second);
    QApplication::processEvents();
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Möchten Sie eine weitere BE von BE 2 starten?")});
    EXPECT_EQ(selectedName(*first), QStringLiteral("Apfel"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("BE 2   Apfel"));

    // Restored, a window takes its place: 14300 x 9500 twips.
    frameOf(first)->showNormal();
    EXPECT_EQ(frameOf(first)->size(), first->defaultPlace().size());
}

} // namespace
