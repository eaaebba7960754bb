// Pictures of the animation box for a person to look at: written only when
// ZERIN_GRAB_DIR names a folder, skipped otherwise.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/levels_text_animation_tests --gtest_filter='AnimationGrabs.*'

#include "AnimationClips.h"
#include "AnimationControl.h"
#include "VbTimer.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// One row per clip: the box on its grey panel beside Start and Stop, every
// third frame of the loop, and a last row with the box of a missing clip.
TEST(AnimationGrabs, ClipsFrameByFrame)
{
    const QString out = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "ZERIN_GRAB_DIR not set";
    QDir().mkpath(out);
    QTemporaryDir data;
    ASSERT_TRUE(AnimationClips::install(data.path() + u'/'));

    QWidget panel;
    panel.setObjectName(QStringLiteral("Picture4"));
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
    panel.resize(280, 113);
    auto* start = new QPushButton(QStringLiteral("St&art"), &panel);
    start->setGeometry(6, 60, 76, 22);
    auto* stop = new QPushButton(QStringLiteral("Sto&pp"), &panel);
    stop->setGeometry(6, 85, 76, 22);
    auto* box = new AnimationControl(&panel);
    box->setObjectName(QStringLiteral("aniZerin"));
    box->setGeometry(162, 0, 115, 113);

    const QStringList names = AnimationClips::names();
    constexpr int kShots = 10;
    QImage sheet(panel.width() + kShots * 117, int(names.size() + 1) * 117, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int row = 0; row < names.size(); ++row) {
        ASSERT_TRUE(box->open(data.filePath(names.at(row))));
        box->play();
        painter.drawImage(0, row * 117, panel.grab().toImage());
        for (int shot = 0; shot < kShots; ++shot) {
            painter.drawImage(panel.width() + shot * 117, row * 117, box->grab().toImage());
            for (int i = 0; i < 3; ++i)
                Q_EMIT box->findChild<VbTimer*>()->tick();
        }
        box->stop();
    }
    box->open(data.filePath(QStringLiteral("fehlt.avi")));
    painter.drawImage(0, int(names.size()) * 117, panel.grab().toImage());
    painter.end();
    EXPECT_TRUE(sheet.save(QDir(out).filePath(QStringLiteral("aniZerin.png"))));
}

} // namespace
