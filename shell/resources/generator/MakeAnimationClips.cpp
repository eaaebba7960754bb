// Draws the three animation clips the level windows play ("zerin1.avi" to
// "zerin3.avi"), so that they are the project's own work: a glowing point that
// breathes in the middle of a dark disc, rings that leave it and fade, and two
// small lights that circle it, opposite each other, in balance. The clips
// differ in colour only. Each loops seamlessly: everything that moves repeats
// within the clip's length. Run by hand when the clips are to change:
//   zerin_make_animation_clips <folder>
// writes the AVI files into the folder (shell/resources/Animationen).

#include "ClipDrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

constexpr int kSide = 112;  // the box on the level windows is about 115 × 113 pixels
constexpr int kFrames = 30; // three seconds at ten frames a second
constexpr int kQuality = 75;
const QColor kPanelGrey(0xC0, 0xC0, 0xC0);

struct Colours
{
    QColor deep;  // the disc
    QColor ring;  // the rings and the orbit
    QColor glow;  // the point's halo
    QColor light; // the two circling lights
};

using zerin::clips::withAlpha;

void glowAt(QPainter& p, const QPointF& centre, qreal radius, const QColor& core,
            const QColor& halo)
{
    zerin::clips::glowAt(p, centre, radius, core, halo, 0.35);
}

// One frame at the time t, 0 <= t < 1 of the loop.
QImage frame(const Colours& c, qreal t)
{
    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(kPanelGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kSide / 2.0, kSide / 2.0);
    const qreal discRadius = kSide / 2.0 - 4;

    // The disc, lit a little from the middle, with a soft rim.
    QRadialGradient disc(centre, discRadius);
    disc.setColorAt(0.0, c.deep.lighter(170));
    disc.setColorAt(0.7, c.deep);
    disc.setColorAt(1.0, c.deep.darker(130));
    p.setPen(QPen(withAlpha(c.ring, 0.45), 1.5));
    p.setBrush(disc);
    p.drawEllipse(centre, discRadius, discRadius);

    // Three rings leave the point one after the other and fade towards the rim.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const qreal f = std::fmod(t + k / 3.0, 1.0);
        const qreal radius = 8 + (discRadius - 12) * f;
        const qreal alpha = 0.75 * std::pow(1 - f, 1.4) * std::min(1.0, f * 6);
        p.setPen(QPen(withAlpha(c.ring, alpha), 1.6));
        p.drawEllipse(centre, radius, radius);
    }

    // The orbit and its two lights, half a turn per loop.
    const qreal orbit = 29;
    p.setPen(QPen(withAlpha(c.ring, 0.18), 1.0));
    p.drawEllipse(centre, orbit, orbit);
    const qreal angle = M_PI * t;
    for (int side = 0; side < 2; ++side) {
        const qreal a = angle + side * M_PI;
        for (int trail = 5; trail >= 1; --trail) {
            const qreal ta = a - trail * 0.07;
            const QPointF at(centre.x() + orbit * std::cos(ta), centre.y() + orbit * std::sin(ta));
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(c.light, 0.28 * (1 - trail / 6.0)));
            p.drawEllipse(at, 2.4, 2.4);
        }
        const QPointF at(centre.x() + orbit * std::cos(a), centre.y() + orbit * std::sin(a));
        glowAt(p, at, 7, Qt::white, c.light);
    }

    // The point breathes once per loop.
    const qreal breath = 0.5 - 0.5 * std::cos(2 * M_PI * t);
    glowAt(p, centre, 13 + 6 * breath, Qt::white, withAlpha(c.glow, 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 2.5 + breath, 2.5 + breath);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;
    const struct
    {
        const char* name;
        Colours colours;
    } clips[] = {
        {"zerin1.avi",
         {QColor(0x10, 0x22, 0x4a), QColor(0x8c, 0xb8, 0xff), QColor(0x4a, 0x86, 0xf0),
          QColor(0xd2, 0xe4, 0xff)}},
        {"zerin2.avi",
         {QColor(0x0c, 0x33, 0x2d), QColor(0x86, 0xe6, 0xc8), QColor(0x2c, 0xbf, 0x98),
          QColor(0xd8, 0xff, 0xf0)}},
        {"zerin3.avi",
         {QColor(0x2a, 0x16, 0x42), QColor(0xcd, 0xa8, 0xff), QColor(0x9a, 0x5c, 0xf0),
          QColor(0xff, 0xdf, 0x9a)}},
    };
    for (const auto& clip : clips) {
        const Colours colours = clip.colours;
        if (!zerin::clips::writeClip(folder, clip.name, QSize(kSide, kSide), kFrames, kQuality,
                                     [&](qreal t) { return frame(colours, t); }))
            return 1;
    }
    return 0;
}
