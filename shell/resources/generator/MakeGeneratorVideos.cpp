// Draws the four generator videos of BE 4 and BE 6, so that they are the
// project's own work: field lines that pulse between the two poles of a magnet
// (landscape, for BE 4's region beside the address tab); and, tall for the
// column down BE 6's right edge, a swinging pendulum, waves running up from a
// coil, and two figures, man and woman, from whom red plasma flows out while
// green flows back. Each loops seamlessly: everything that moves repeats within
// the video's length. Run by hand when the videos are to change:
//   zerin_make_generator_videos <folder>
// writes the AVI files into the folder (shell/resources/Generatoren).

#include "ClipDrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kFrames = 40; // four seconds at ten frames a second
constexpr int kQuality = 70;
const QSize kLandscape(240, 112);
const QSize kTall(96, 192);
const QColor kNight(0x0b, 0x12, 0x24);

using zerin::clips::withAlpha;

void glowAt(QPainter& p, const QPointF& centre, qreal radius, const QColor& core,
            const QColor& halo)
{
    zerin::clips::glowAt(p, centre, radius, core, halo, 0.4);
}

QImage canvas(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, kNight.lighter(130));
    sky.setColorAt(1, kNight);
    p.fillRect(img.rect(), sky);
    return img;
}

// Two poles, north red on the left and south blue on the right; arcs of field
// lines between them, along which bright pulses run from north to south.
QImage magnetFrame(qreal t)
{
    QImage img = canvas(kLandscape);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF north(40, 56);
    const QPointF south(200, 56);
    const qreal breath = 0.5 - 0.5 * std::cos(2 * M_PI * t * 2);
    for (int k = -3; k <= 3; ++k) {
        const qreal bend = k * 15.0;
        QPainterPath path(north);
        path.cubicTo(QPointF(90, 56 + bend * 2.2), QPointF(150, 56 + bend * 2.2), south);
        p.setPen(QPen(withAlpha(QColor(0x9c, 0xc8, 0xff), 0.25 + 0.2 * breath), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        for (int n = 0; n < 2; ++n) {
            const qreal f = std::fmod(t * 2 + n * 0.5 + (k + 3) * 0.07, 1.0);
            glowAt(p, path.pointAtPercent(f), 5, Qt::white, QColor(0xa8, 0xe0, 0xff));
        }
    }
    const qreal pole = 14 + 3 * breath;
    glowAt(p, north, pole * 1.8, QColor(0xff, 0xe0, 0xd8), QColor(0xe0, 0x30, 0x28));
    glowAt(p, south, pole * 1.8, QColor(0xd8, 0xe8, 0xff), QColor(0x28, 0x60, 0xe0));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(north.x() - 10, north.y() - 10, 20, 20), Qt::AlignCenter,
               QStringLiteral("N"));
    p.drawText(QRectF(south.x() - 10, south.y() - 10, 20, 20), Qt::AlignCenter,
               QStringLiteral("S"));
    return img;
}

// A pendulum from a bar at the top, swinging once per loop, its bob trailing
// light.
QImage pendulumFrame(qreal t)
{
    QImage img = canvas(kTall);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF pivot(48, 18);
    const qreal length = 130;
    p.setPen(QPen(QColor(0xc8, 0xb0, 0x70), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 16), QPointF(78, 16));
    auto bobAt = [&](qreal time) {
        const qreal angle = 0.3 * std::sin(2 * M_PI * time);
        return QPointF(pivot.x() + length * std::sin(angle), pivot.y() + length * std::cos(angle));
    };
    for (int trail = 6; trail >= 1; --trail) {
        const QPointF at = bobAt(t - trail * 0.02);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(QColor(0xff, 0xd8, 0x80), 0.25 * (1 - trail / 7.0)));
        p.drawEllipse(at, 9, 9);
    }
    const QPointF bob = bobAt(t);
    p.setPen(QPen(QColor(0xe8, 0xe0, 0xc8), 1.5));
    p.drawLine(pivot, bob);
    glowAt(p, bob, 16, QColor(0xff, 0xf4, 0xd0), QColor(0xf0, 0xa8, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf8, 0xc0, 0x50));
    p.drawEllipse(bob, 8, 8);
    p.setBrush(QColor(0xc8, 0xb0, 0x70));
    p.drawEllipse(pivot, 3, 3);
    return img;
}

// A coil at the bottom; rings of waves leave it and run upwards, fading.
QImage teslaFrame(qreal t)
{
    QImage img = canvas(kTall);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF source(48, 168);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 5; ++k) {
        const qreal f = std::fmod(t + k / 5.0, 1.0);
        const qreal y = source.y() - 150 * f;
        const qreal amplitude = 6 + 10 * f;
        QPainterPath wave;
        for (int x = 4; x <= 92; x += 2) {
            const qreal phase = (x / 92.0) * 4 * M_PI + 2 * M_PI * t * 3;
            const QPointF at(x, y + amplitude * std::sin(phase) * std::sin(M_PI * x / 96.0));
            if (x == 4)
                wave.moveTo(at);
            else
                wave.lineTo(at);
        }
        p.setPen(QPen(withAlpha(QColor(0x90, 0xa0, 0xff), 0.9 * (1 - f)), 2));
        p.drawPath(wave);
    }
    p.setPen(QPen(QColor(0xd0, 0x90, 0x40), 2));
    for (int turn = 0; turn < 6; ++turn)
        p.drawEllipse(QPointF(source.x(), source.y() + 8 - turn * 3), 14, 3);
    glowAt(p, QPointF(source.x(), source.y() - 12), 12 + 3 * std::sin(2 * M_PI * t * 4), Qt::white,
           QColor(0x80, 0x90, 0xff));
    return img;
}

void figureAt(QPainter& p, const QPointF& head, const QColor& colour, bool skirt)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(head, 7, 7);
    QPainterPath body;
    body.moveTo(head.x() - 8, head.y() + 10);
    body.lineTo(head.x() + 8, head.y() + 10);
    if (skirt) {
        body.lineTo(head.x() + 13, head.y() + 42);
        body.lineTo(head.x() - 13, head.y() + 42);
    } else {
        body.lineTo(head.x() + 8, head.y() + 42);
        body.lineTo(head.x() - 8, head.y() + 42);
    }
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(head.x() - 7, head.y() + 42, 5, 22));
    p.drawRect(QRectF(head.x() + 2, head.y() + 42, 5, 22));
}

// A man above, a woman below; red plasma streams out of each to the right
// edge, green streams back in from the left.
QImage plasmaFrame(qreal t)
{
    QImage img = canvas(kTall);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor figure(0xd8, 0xd0, 0xc0);
    const QPointF heads[] = {QPointF(48, 20), QPointF(48, 112)};
    figureAt(p, heads[0], figure, false);
    figureAt(p, heads[1], figure, true);
    for (const QPointF& head : heads) {
        const QPointF chest(head.x(), head.y() + 24);
        for (int n = 0; n < 4; ++n) {
            const qreal f = std::fmod(t * 2 + n / 4.0, 1.0);
            const qreal wobble = 6 * std::sin(2 * M_PI * (f + n * 0.3));
            const QPointF out(chest.x() + 10 + 36 * f, chest.y() - 14 + wobble + 20 * f);
            glowAt(p, out, 5, QColor(0xff, 0xc0, 0xb0), withAlpha(QColor(0xe8, 0x20, 0x20), 1 - f));
            const QPointF back(chest.x() - 46 + 36 * f, chest.y() + 12 - wobble - 10 * f);
            glowAt(p, back, 5, QColor(0xd0, 0xff, 0xc8), withAlpha(QColor(0x20, 0xc0, 0x40), f));
        }
    }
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
        QSize size;
        std::function<QImage(qreal)> frame;
    } videos[] = {
        {"MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi", kLandscape, magnetFrame},
        {"PENDEL_GENERATOR.AVI", kTall, pendulumFrame},
        {"TESLA_WELLEN_GENERATOR.AVI", kTall, teslaFrame},
        {"BIO_PLASMA_GENERATOR_MANN_UND_FRAU.AVI", kTall, plasmaFrame},
    };
    for (const auto& video : videos) {
        if (!zerin::clips::writeClip(folder, video.name, video.size, kFrames, kQuality,
                                     video.frame))
            return 1;
    }
    return 0;
}
