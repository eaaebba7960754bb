// Draws the six practice pictures the program ships, so that they are the
// project's own work. Run by hand when the pictures are to change:
//   zerin_make_practice_pictures <folder>
// writes the JPEG files into the folder (shell/resources/Test-Bilder).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <cstdio>

namespace {

// Every picture is 640 × 480. The bokeh spots, the background and the full-width fills use these
// constants, but the hand-placed coordinates in each picture do not scale with them.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Soft out-of-focus spots, as behind a flower photographed up close.
void bokeh(QPainter& p, QRandomGenerator& rng, const QColor& tint, int count)
{
    // Each spot takes four random numbers in a fixed order: x, y, radius and alpha. Changing
    // `count` therefore shifts every random value drawn after it in that picture. With no pen,
    // only the gradient shows: alpha 40..89 at the centre fading to 0 at a radius of 20..79.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.bounded(kWidth), rng.bounded(kHeight));
        const qreal r = 20 + rng.bounded(60);
        QColor inner = tint;
        inner.setAlpha(40 + rng.bounded(50));
        QColor outer = tint;
        outer.setAlpha(0);
        QRadialGradient g(c, r);
        g.setColorAt(0.0, inner);
        g.setColorAt(1.0, outer);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

void background(QPainter& p, const QColor& top, const QColor& bottom)
{
    // The vertical gradient covers the whole canvas. It must be drawn first, because the image is
    // created with uninitialised pixels and everything else paints over it.
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.fillRect(QRect(0, 0, kWidth, kHeight), g);
}

void leaf(QPainter& p, const QPointF& base, qreal length, qreal width, qreal angle,
          const QColor& colour)
{
    // save/restore keeps the translation, rotation, pen and brush from leaking into whatever is
    // drawn after the leaf.
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath path;
    // Before rotation the leaf points straight up, from the base at (0,0) to its tip at
    // (0,-length). The two cubics mirror each other across the y axis. A positive `angle` then
    // turns it clockwise, so 55 leans right and -50 leans left.
    path.moveTo(0, 0);
    path.cubicTo(width, -length * 0.3, width * 0.8, -length * 0.8, 0, -length);
    path.cubicTo(-width * 0.8, -length * 0.8, -width, -length * 0.3, 0, 0);
    // The gradient runs across the leaf in its rotated frame: darker on one side, lighter on the
    // other.
    QLinearGradient g(-width, 0, width, 0);
    g.setColorAt(0.0, colour.darker(130));
    g.setColorAt(1.0, colour.lighter(115));
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(colour.lighter(140), 1.0));
    // The midrib stops at 92% of the length so it does not poke past the tip.
    p.drawLine(QPointF(0, 0), QPointF(0, -length * 0.92));
    p.restore();
}

// A flower head of `petals` petals around a disc.
void blossom(QPainter& p, const QPointF& centre, qreal radius, int petals, qreal petalWidth,
             const QColor& petal, const QColor& disc, qreal discRadius, qreal droop = 0)
{
    // Petals are spread evenly, 360/petals degrees apart; with 5 petals that is 72°. `droop` moves
    // the upper control points towards the centre, narrowing the tip. For example, radius 150 and
    // droop 6 gives a control y of -129 instead of -135.
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(360.0 * i / petals);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(petalWidth, -radius * 0.35, petalWidth * 0.9, -radius * 0.9 + droop, 0,
                     -radius);
        path.cubicTo(-petalWidth * 0.9, -radius * 0.9 + droop, -petalWidth, -radius * 0.35, 0, 0);
        // The gradient runs along the petal, darker at its base and lighter towards the tip.
        QLinearGradient g(0, 0, 0, -radius);
        g.setColorAt(0.0, petal.darker(125));
        g.setColorAt(0.6, petal);
        g.setColorAt(1.0, petal.lighter(120));
        p.setPen(QPen(petal.darker(150), 0.8));
        p.setBrush(g);
        p.drawPath(path);
        p.restore();
    }
    // The disc is drawn after the petals so it covers their bases. The gradient's centre is moved
    // up-left by 0.3 of the disc radius, giving an off-centre highlight.
    QRadialGradient g(centre - QPointF(discRadius * 0.3, discRadius * 0.3), discRadius * 1.3);
    g.setColorAt(0.0, disc.lighter(140));
    g.setColorAt(1.0, disc.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, discRadius, discRadius);
}

QImage sumpfdotterblume()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The fixed seed makes every run draw the same picture. The layers are painted back to front.
    QRandomGenerator rng(11);
    background(p, QColor(0x7f, 0xa8, 0x5a), QColor(0x2f, 0x52, 0x24));
    bokeh(p, rng, QColor(0xd8, 0xf0, 0xa0), 30);
    // Round, glossy leaves of the marsh marigold.
    for (int i = 0; i < 9; ++i) {
        // Leaf centres fall at x 40..599 and y 300..469, with radius 45..79. Each is squashed to
        // 0.85 of its width.
        const QPointF c(40 + rng.bounded(560), 300 + rng.bounded(170));
        const qreal r = 45 + rng.bounded(35);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
        g.setColorAt(0.0, QColor(0x6d, 0xa8, 0x3c));
        g.setColorAt(1.0, QColor(0x23, 0x55, 0x1c));
        p.setPen(QPen(QColor(0x1c, 0x3d, 0x15), 1.5));
        p.setBrush(g);
        p.drawEllipse(c, r, r * 0.85);
    }
    // `heads` and `sizes` are paired by index, and the loop bound of 5 must match both. Each stem
    // is drawn before its flower so the flower covers its top. For size 70, the petals are 43.4
    // wide and the disc radius is 15.4.
    const QPointF heads[] = {{200, 210}, {360, 150}, {470, 260}, {290, 320}, {120, 340}};
    const qreal sizes[] = {70, 60, 66, 52, 44};
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(0x3b, 0x6b, 0x26), 5));
        p.drawLine(heads[i], heads[i] + QPointF(10, 200));
        blossom(p, heads[i], sizes[i], 5, sizes[i] * 0.62, QColor(0xff, 0xd0, 0x1a),
                QColor(0xe0, 0x8a, 0x10), sizes[i] * 0.22);
    }
    return img;
}

QImage arnika()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(23);
    background(p, QColor(0x9c, 0xc9, 0xe8), QColor(0x6c, 0x9a, 0x4e));
    bokeh(p, rng, QColor(0xff, 0xff, 0xff), 18);
    // Grass.
    for (int i = 0; i < 140; ++i) {
        // Grass blades run from the bottom edge to a tip at y 330..429, leaning by -20..19 pixels.
        const qreal x = rng.bounded(kWidth);
        QColor c(0x3e + rng.bounded(40), 0x7a + rng.bounded(40), 0x2c);
        p.setPen(QPen(c, 2));
        p.drawLine(QPointF(x, kHeight), QPointF(x + rng.bounded(40) - 20, 330 + rng.bounded(100)));
    }
    p.setPen(QPen(QColor(0x45, 0x74, 0x2e), 6));
    p.drawLine(QPointF(330, 230), QPointF(350, kHeight));
    leaf(p, QPointF(345, 420), 110, 28, -50, QColor(0x4c, 0x86, 0x34));
    leaf(p, QPointF(347, 440), 100, 26, 55, QColor(0x4c, 0x86, 0x34));
    blossom(p, QPointF(330, 220), 150, 14, 20, QColor(0xff, 0xb4, 0x1e), QColor(0xd9, 0x7a, 0x0c),
            40, 6);
    // The disc's little florets.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const qreal a = rng.bounded(360.0) * M_PI / 180.0;
        // Taking the square root of a uniform number spreads the florets evenly over the disc's
        // area instead of bunching them in the middle. The largest radius, 36, stays inside the
        // disc radius of 40 set above, around the same centre (330, 220).
        const qreal r = qSqrt(rng.bounded(1.0)) * 36;
        p.setBrush(QColor(0xf2, 0x9b, 0x1a));
        p.drawEllipse(QPointF(330 + r * qCos(a), 220 + r * qSin(a)), 2.2, 2.2);
    }
    return img;
}

QImage ayersRock()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(37);
    // The sky (0..320) and the ground (300..480) overlap, so no row is left unpainted.
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0.0, QColor(0x1d, 0x3b, 0x7a));
    sky.setColorAt(0.55, QColor(0x7b, 0x6f, 0xa8));
    sky.setColorAt(0.85, QColor(0xf2, 0x9e, 0x63));
    sky.setColorAt(1.0, QColor(0xfb, 0xd0, 0x8a));
    p.fillRect(QRect(0, 0, kWidth, 320), sky);
    // The sun is drawn before the ground. The ground then covers its lower half, so it sits on the
    // horizon at y 300.
    QRadialGradient sun(QPointF(540, 300), 70);
    sun.setColorAt(0.0, QColor(255, 240, 200, 255));
    sun.setColorAt(1.0, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(540, 300), 70, 70);
    QLinearGradient ground(0, 300, 0, kHeight);
    ground.setColorAt(0.0, QColor(0xb5, 0x4a, 0x1c));
    ground.setColorAt(1.0, QColor(0x6e, 0x28, 0x10));
    p.fillRect(QRect(0, 300, kWidth, kHeight - 300), ground);
    // The rock.
    QPainterPath rock;
    // The three cubics form the rock's rounded top from x 60 to 600. closeSubpath adds the
    // straight base at y 310. The pen is still Qt::NoPen, so the rock has no outline.
    rock.moveTo(60, 310);
    rock.cubicTo(80, 240, 120, 205, 200, 198);
    rock.cubicTo(300, 188, 420, 190, 500, 205);
    rock.cubicTo(560, 220, 585, 270, 600, 310);
    rock.closeSubpath();
    QLinearGradient stone(0, 190, 0, 310);
    stone.setColorAt(0.0, QColor(0xe8, 0x6a, 0x2c));
    stone.setColorAt(1.0, QColor(0x9c, 0x33, 0x12));
    p.setBrush(stone);
    p.drawPath(rock);
    p.setPen(QPen(QColor(0x7a, 0x25, 0x0c, 150), 2));
    // The step is drawn again on every pass (22..35), so the number of furrows depends on the
    // seed. Each furrow runs from a top at y 205..219 down to 305.
    for (int x = 110; x < 580; x += 22 + rng.bounded(14)) {
        const qreal top = 205 + rng.bounded(15);
        p.drawLine(QPointF(x, top), QPointF(x + rng.bounded(10) - 5, 305));
    }
    // Scrub on the plain.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QPointF c(rng.bounded(kWidth), 330 + rng.bounded(150));
        // Bushes lower in the picture are bigger: at y 480 the radius gains 7.5. Each bush is 1.6
        // times wider than it is tall.
        const qreal r = 4 + rng.bounded(10) + (c.y() - 330) / 20;
        p.setBrush(QColor(0x5b + rng.bounded(30), 0x6e + rng.bounded(30), 0x2e));
        p.drawEllipse(c, r * 1.6, r);
    }
    return img;
}

QImage roteJohannisbeere()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(41);
    background(p, QColor(0xa9, 0xc9, 0x8a), QColor(0x4d, 0x75, 0x3a));
    bokeh(p, rng, QColor(0xee, 0xf6, 0xd0), 26);
    leaf(p, QPointF(120, 140), 170, 70, 60, QColor(0x4f, 0x8f, 0x37));
    leaf(p, QPointF(520, 120), 160, 65, -70, QColor(0x4f, 0x8f, 0x37));
    // A branch with three hanging racemes.
    p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 7, Qt::SolidLine, Qt::RoundCap));
    QPainterPath branch;
    branch.moveTo(0, 90);
    branch.cubicTo(200, 60, 420, 110, kWidth, 70);
    p.setBrush(Qt::NoBrush);
    p.drawPath(branch);
    for (int cluster = 0; cluster < 3; ++cluster) {
        // The racemes hang from 25%, 50% and 75% along the branch. They shift x by -15, 0 and 15
        // and are 280..339 pixels long.
        const QPointF start = branch.pointAtPercent(0.25 + cluster * 0.25);
        const QPointF end = start + QPointF(cluster * 15 - 15, 280 + rng.bounded(60));
        p.setPen(QPen(QColor(0x5f, 0x7a, 0x2a), 2.5));
        p.drawLine(start, end);
        for (int b = 0; b < 11; ++b) {
            // The 11 berries sit from 0.12 to 0.92 along the raceme. They alternate sides with the
            // parity of b, 14..19 pixels out. Their radius shrinks from 17 to 11 towards the tip.
            const qreal t = 0.12 + b * 0.08;
            const QPointF on = start + (end - start) * t;
            const QPointF c = on + QPointF((b % 2 ? 1 : -1) * (14 + rng.bounded(6)), 8);
            const qreal r = 17 - b * 0.6;
            QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.2);
            g.setColorAt(0.0, QColor(0xff, 0x8a, 0x80));
            g.setColorAt(0.35, QColor(0xe0, 0x1b, 0x24));
            g.setColorAt(1.0, QColor(0x7a, 0x05, 0x10));
            p.setPen(QPen(QColor(0x5f, 0x7a, 0x2a), 1.5));
            p.drawLine(on, c);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, r, r);
            p.setBrush(QColor(255, 255, 255, 170));
            // The white highlight sits at the same offset as the gradient's centre, so it lands on
            // the berry's bright spot.
            p.drawEllipse(c - QPointF(r * 0.35, r * 0.4), r * 0.2, r * 0.14);
        }
    }
    return img;
}

QImage echinacea()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(53);
    background(p, QColor(0x8f, 0xb3, 0x6f), QColor(0x3a, 0x5c, 0x2c));
    bokeh(p, rng, QColor(0xf4, 0xd8, 0xf0), 22);
    p.setPen(QPen(QColor(0x4a, 0x6e, 0x30), 6));
    p.drawLine(QPointF(320, 230), QPointF(300, kHeight));
    leaf(p, QPointF(305, 430), 130, 30, -60, QColor(0x4a, 0x7d, 0x32));
    // Drooping petals, drawn as a wide ring below a raised cone.
    blossom(p, QPointF(320, 225), 165, 16, 26, QColor(0xc8, 0x4f, 0xa8), QColor(0xb8, 0x5c, 0x12),
            52, 12);
    p.setPen(Qt::NoPen);
    // There are 160 dots, spread evenly over the area by the square root, within radius 50 of the
    // cone's radius of 52. Every third dot (i % 3 == 0) takes the darker colour.
    for (int i = 0; i < 160; ++i) {
        const qreal a = rng.bounded(360.0) * M_PI / 180.0;
        const qreal r = qSqrt(rng.bounded(1.0)) * 50;
        p.setBrush(i % 3 ? QColor(0xd9, 0x7b, 0x1c) : QColor(0x8c, 0x3a, 0x0a));
        p.drawEllipse(QPointF(320 + r * qCos(a), 225 + r * qSin(a)), 3, 3);
    }
    return img;
}

QImage waterfall()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(67);
    background(p, QColor(0xa8, 0xd4, 0xf0), QColor(0x5f, 0x8f, 0x4a));
    // Forest on the top edge.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // The forest blobs are painted before the rock walls, so the walls hide their lower parts.
        const QPointF c(rng.bounded(kWidth), 60 + rng.bounded(60));
        p.setBrush(QColor(0x2e + rng.bounded(30), 0x6a + rng.bounded(40), 0x2a));
        p.drawEllipse(c, 40 + rng.bounded(30), 35 + rng.bounded(20));
    }
    // Rock walls.
    QLinearGradient rock(0, 0, kWidth, 0);
    rock.setColorAt(0.0, QColor(0x5a, 0x54, 0x4c));
    rock.setColorAt(0.5, QColor(0x8a, 0x82, 0x76));
    rock.setColorAt(1.0, QColor(0x4c, 0x46, 0x40));
    p.setBrush(rock);
    // The two walls leave a gap roughly between x 250 and 400. The water rectangle (245..405) is
    // drawn later over their inner edges.
    QPainterPath left;
    left.moveTo(0, 110);
    left.lineTo(250, 120);
    left.lineTo(230, 400);
    left.lineTo(0, 420);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(kWidth, 100);
    right.lineTo(400, 125);
    right.lineTo(420, 400);
    right.lineTo(kWidth, 420);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    // Falling water.
    QLinearGradient water(0, 120, 0, 400);
    water.setColorAt(0.0, QColor(0x9e, 0xd3, 0xf0));
    water.setColorAt(1.0, QColor(0xe8, 0xf6, 0xff));
    p.setBrush(water);
    p.drawRect(QRectF(245, 118, 160, 290));
    // The streaks stay within x 248..401, inside the water rectangle.
    for (int i = 0; i < 70; ++i) {
        const qreal x = 248 + rng.bounded(154);
        const qreal y = 120 + rng.bounded(120);
        p.setPen(QPen(QColor(255, 255, 255, 120 + rng.bounded(120)), 1.5 + rng.bounded(2.0)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.bounded(4) - 2, y + 60 + rng.bounded(150)));
    }
    // Pool and spray.
    QLinearGradient pool(0, 390, 0, kHeight);
    pool.setColorAt(0.0, QColor(0x4f, 0x9c, 0xc4));
    pool.setColorAt(1.0, QColor(0x1f, 0x5a, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    // The pool, from y 395 down, covers the bottoms of the walls (about 420) and of the falling
    // water (408).
    p.drawRect(QRect(0, 395, kWidth, kHeight - 395));
    // The spray ellipses cluster at the foot of the fall, at x 230..419 and y 385..424.
    for (int i = 0; i < 60; ++i) {
        const QPointF c(230 + rng.bounded(190), 385 + rng.bounded(40));
        p.setBrush(QColor(255, 255, 255, 60 + rng.bounded(100)));
        const qreal r = 6 + rng.bounded(16);
        p.drawEllipse(c, r, r * 0.6);
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The exit codes are 2 for wrong usage, 1 when a folder or file cannot be made, and 0 on
    // success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path()))
        return 1;
    // Each file name is paired with the function that draws it; the names are used as they stand,
    // spaces included.
    const struct
    {
        const char* name;
        QImage (*draw)();
    } pictures[] = {
        {"sumpfdotterblume.jpg", sumpfdotterblume},
        {"Arnika_2.jpg", arnika},
        {"ayers rock.jpg", ayersRock},
        {"rote Johannisbeere.jpg", roteJohannisbeere},
        {"Echinacea-purpurea.jpg", echinacea},
        {"waterfall.jpg", waterfall},
    };
    for (const auto& picture : pictures) {
        const QString path = folder.filePath(QString::fromUtf8(picture.name));
        // Each picture is saved as JPEG at quality 85. The first failure stops the run, and
        // pictures already written stay in the folder.
        if (!picture.draw().save(path, "JPG", 85)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
