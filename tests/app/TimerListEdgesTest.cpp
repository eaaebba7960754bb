// The edges of the timer lists "Timer BE 1" to "Timer BE 7" as a user sees
// them in the real main window: the rule text that lies beneath each list,
// a few pixels to the right of it and below it, shows nothing there but the
// window's grey; no scroll bar of its own lights a strip beside the list.
// With ZERIN_GRAB_DIR set, each window is written there as it was measured.
#include "MainWindowTest.h"
#include "ProgramWindows.h"
#include "RuleText.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

class TimerListEdges : public test::MainWindowTestWithParam<int>
{
protected:
    void beforeMainWindow() override { registerProgramWindows(); }
};

// Bands of 6 pixels along the list's right and bottom edges show the
// window's grey and nothing else.
void expectOnlyGreyBesideTheList(QWidget* w, QTreeWidget* list, const QString& name)
{
    const QImage picture = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        picture.save(dir + u'/' + name + QStringLiteral(".png"));
    }
    const QRect at = list->geometry();
    const QRect bands[] = {QRect(at.right() + 1, at.top(), 6, at.height() + 6),
                           QRect(at.left(), at.bottom() + 1, at.width() + 6, 6)};
    for (const QRect& band : bands) {
        const QRect inside = band & picture.rect();
        int others = 0;
        QPoint first;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (QColor(picture.pixel(x, y)) != kPanelGrey && others++ == 0)
                    first = QPoint(x, y);
            }
        }
        EXPECT_EQ(others, 0) << others << " pixels of " << inside.width() << " x "
                             << inside.height() << " at " << inside.x() << "," << inside.y()
                             << " not grey, the first at " << first.x() << "," << first.y() << ": "
                             << QColor(picture.pixel(first)).name().toStdString();
    }
}

TEST_P(TimerListEdges, OnlyTheWindowsGreyBesideAndBelowTheList)
{
    const int level = GetParam();
    window->Timer(level);
    QApplication::processEvents();
    const QString form =
        level == 1 ? QStringLiteral("frmBalanceTimer") : QStringLiteral("frmBalanceTimer2");
    QWidget* w = WindowRegistry::instance().windowsOfForm(form).value(0);
    ASSERT_NE(w, nullptr) << form.toStdString();
    auto* list = w->findChild<QTreeWidget*>(QStringLiteral("lvwTimerListe"));
    ASSERT_NE(list, nullptr);
    // As it opens, and lower, as a window stacked with others: the rule text
    // then runs past its box.
    for (const int height : {0, 300}) {
        SCOPED_TRACE(height);
        if (height > 0) {
            w->parentWidget()->resize(w->parentWidget()->width(), height);
            QApplication::processEvents();
        }
        expectOnlyGreyBesideTheList(w, list,
                                    QStringLiteral("timer-list-be%1-%2").arg(level).arg(height));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TimerListEdges, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "BE" + std::to_string(info.param);
                         });

} // namespace
