// Two BE 3 windows arranged one above the other from the main window's menu
// "Fenster": what the screen shows of each window's slot view is what the
// window paints, with no patch left from the arrangement.
#include "MainWindowTest.h"
#include "PictureWindows.h"
#include "PracticePictureObject.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;

namespace {

class Be3Tiling : public test::MainWindowTest
{
protected:
    Be3Tiling() : MainWindowFixture(test::MainWindowPlacement::at(QRect(0, 0, 1280, 1000))) {}

    void beforeMainWindow() override
    {
        test::addPracticePictureObject();
        registerPictureWindows();
    }
};

} // namespace

TEST_F(Be3Tiling, StackedWindowsShowTheirSlotsAsTheyPaintThem)
{
    auto* be3 = window->findChild<QAction*>(QStringLiteral("Balancieren3"));
    ASSERT_NE(be3, nullptr);
    be3->trigger();
    prompt.answer(MsgResult::Yes);
    be3->trigger();
    QList<QWidget*> windows =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance3"));
    ASSERT_EQ(windows.size(), 2);
    QTest::qWait(50);

    auto* stacked = window->findChild<QAction*>(QStringLiteral("mnuWindowTileVertical"));
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->text(), QStringLiteral("Ü&bereinander"));
    stacked->trigger();
    QTest::qWait(50);

    std::sort(windows.begin(), windows.end(), [this](QWidget* a, QWidget* b) {
        return a->mapTo(window.get(), QPoint()).y() < b->mapTo(window.get(), QPoint()).y();
    });
    EXPECT_GT(windows[1]->mapTo(window.get(), QPoint()).y(),
              windows[0]->mapTo(window.get(), QPoint()).y() + windows[0]->height() / 2);

    // What the screen holds of the main window against a fresh painting of
    // each slot view.
    const QImage shown = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QString grabs = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (!grabs.isEmpty()) {
        QDir().mkpath(grabs);
        shown.save(QDir(grabs).filePath(QStringLiteral("Be3Tiling-stacked.png")));
    }
    for (int i = 0; i < 2; ++i) {
        auto* slotView = windows[i]->findChild<QGroupBox*>(QStringLiteral("fra_BILD_OBJEKTE"));
        ASSERT_NE(slotView, nullptr);
        const QRect place(slotView->mapTo(window.get(), QPoint()), slotView->size());
        ASSERT_TRUE(shown.rect().contains(place)) << i;
        const QImage painted = slotView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown.copy(place) == painted) << (i == 0 ? "upper" : "lower") << " window";
    }
}
