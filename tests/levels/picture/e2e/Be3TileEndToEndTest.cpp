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
#include <vector>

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

    // The upper window first, once they stand one above the other.
    const auto top = [this](QWidget* w) { return w->mapTo(window.get(), QPoint()).y(); };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            std::sort(windows.begin(), windows.end(),
                      [&](QWidget* a, QWidget* b) { return top(a) < top(b); });
            return top(windows[1]) > top(windows[0]) + windows[0]->height() / 2;
        },
        kGenerous));

    // What the screen holds of the main window against a fresh painting of
    // each slot view, both taken at one moment: once the arrangement has
    // been painted, they agree.
    std::vector<QGroupBox*> slotViews;
    for (QWidget* w : windows) {
        slotViews.push_back(w->findChild<QGroupBox*>(QStringLiteral("fra_BILD_OBJEKTE")));
        ASSERT_NE(slotViews.back(), nullptr);
    }
    QImage shown;
    std::vector<bool> same(slotViews.size(), false);
    const auto screenShowsThePainting = [&] {
        shown = window->screen()
                    ->grabWindow(window->winId())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
        for (size_t i = 0; i < slotViews.size(); ++i) {
            const QRect place(slotViews[i]->mapTo(window.get(), QPoint()), slotViews[i]->size());
            const QImage painted =
                slotViews[i]->grab().toImage().convertToFormat(QImage::Format_RGB32);
            same[i] = shown.rect().contains(place) && shown.copy(place) == painted;
        }
        return std::all_of(same.begin(), same.end(), [](bool b) { return b; });
    };
    QTest::qWaitFor(screenShowsThePainting, kGenerous);
    const QString grabs = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (!grabs.isEmpty()) {
        QDir().mkpath(grabs);
        shown.save(QDir(grabs).filePath(QStringLiteral("Be3Tiling-stacked.png")));
    }
    EXPECT_TRUE(same[0]) << "upper window";
    EXPECT_TRUE(same[1]) << "lower window";
}
