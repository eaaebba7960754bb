// A host window with boxes of several sizes, as the picture windows fill them:
// pictures in several places, colours, a border. Set OSTRAPIC_GRAB_DIR to a
// folder to keep the window's picture there for a look.

#include "RecordingReporter.h"
#include "TestPictures.h"
#include "kovsImgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin::ostrapic;
using zerin::test::isNear;
using zerin::test::isUniform;
using zerin::test::savePicture;
using zerin::test::twoColourPicture;

namespace {

// One box of the host that shows a picture, with its place, its border flag, the picture it shows
// and its anchor position.
struct PictureBox
{
    QRect geometry;
    bool border;
    int picture; // 0 wide red | blue, 1 tall green | yellow
    // Left as {} for the boxes that pass this default value to Show_Image.
    kovsImgBox::PosVal position;
};

// One box that shows only a colour. The colour text goes to putBackGroundColor. An invalid
// expected colour means the expected colour is taken from the box's palette.
struct ColourBox
{
    QRect geometry;
    const char* color;
    QColor expected;
};

} // namespace

TEST(ImageBoxHost, ShowsPicturesAndColoursInBoxesOfSeveralSizes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Saves one picture as PNG and one as JPG, so both file types are loaded. Each picture has a
    // left half and a right half, whose colours are listed in left and right.
    const QString pictures[] = {
        savePicture(twoColourPicture(QSize(100, 50)), dir.filePath(QStringLiteral("wide.png")),
                    "PNG"),
        savePicture(twoColourPicture(QSize(60, 120), Qt::green, Qt::yellow),
                    dir.filePath(QStringLiteral("tall.jpg")), "JPG"),
    };
    const QColor left[] = {Qt::red, Qt::green};
    const QColor right[] = {Qt::blue, Qt::yellow};

    QWidget host;
    host.setObjectName(QStringLiteral("imageBoxHost"));
    host.setWindowTitle(QStringLiteral("ostrapic"));
    host.resize(700, 420);
    host.setAutoFillBackground(true);
    QPalette hostPalette = host.palette();
    // A white background, so any box area left unpainted differs from the colours being checked.
    hostPalette.setColor(QPalette::Window, Qt::white);
    host.setPalette(hostPalette);

    const PictureBox pictureBoxes[] = {
        {{10, 10, 90, 81}, true, 0, {}}, // a slot box
        {{110, 10, 200, 81}, true, 0, kovsImgBox::center},
        {{320, 10, 90, 160}, true, 1, kovsImgBox::BottomRight},
        {{420, 10, 270, 180}, false, 1, kovsImgBox::center},
        {{10, 100, 90, 160}, true, 0, kovsImgBox::BottomCenter},
        {{110, 100, 200, 100}, true, 1, {}},
        {{110, 210, 40, 30}, true, 0, {}}, // tiny
    };
    const ColourBox colourBoxes[] = {
        {{10, 300, 90, 81}, "255", QColor(255, 0, 0)},
        {{110, 300, 90, 81}, "12632256", QColor(192, 192, 192)},
        {{210, 300, 90, 81}, "8454143", QColor(255, 255, 128)},
        {{310, 300, 90, 81}, "-2147483627", QColor()}, // the 3-D dark shadow
        {{410, 300, 140, 60}, "16711680", QColor(0, 0, 255)},
    };

    std::vector<kovsImgBox*> shownPictures;
    for (const PictureBox& p : pictureBoxes) {
        auto* box = new kovsImgBox(&host);
        box->setGeometry(p.geometry);
        if (p.border)
            box->putBorder(kovsImgBox::Ein);
        // Every picture box gets the grey background 12632256 behind its picture.
        box->putBackGroundColor(QStringLiteral("12632256"));
        box->putPicturePath(pictures[p.picture]);
        // Each picture box is drawn with its own anchor position, or with the default value where
        // the position is {}.
        box->Show_Image(p.position);
        shownPictures.push_back(box);
    }
    std::vector<kovsImgBox*> colours;
    for (const ColourBox& c : colourBoxes) {
        auto* box = new kovsImgBox(&host);
        box->setGeometry(c.geometry);
        box->putBorder(kovsImgBox::Ein);
        box->putBackGroundColor(QString::fromLatin1(c.color));
        // With an empty path, the box shows only its background colour.
        box->putPicturePath(QString());
        box->Show_Image();
        colours.push_back(box);
    }
    // A slot whose file is no picture: the colour only, reported once.
    QFile text(dir.filePath(QStringLiteral("x.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    // The reporter counts reports only while it exists, so it must be made before the failing box
    // is drawn.
    zerin::test::RecordingReporter reports;
    auto* failed = new kovsImgBox(&host);
    failed->setGeometry(560, 300, 90, 81);
    failed->putBorder(kovsImgBox::Ein);
    failed->putBackGroundColor(QStringLiteral("65280"));
    failed->putPicturePath(text.fileName());
    failed->Show_Image();
    host.show();
    // The unreadable file produced exactly one report up to this point, after showing as well.
    EXPECT_EQ(reports.count(), 1);

    // Grabs the host with all its boxes as one image; each box's pixels are read from it below.
    const QImage window = host.grab().toImage();
    // The grabs are saved only when OSTRAPIC_GRAB_DIR is set. A second copy at twice the size uses
    // FastTransformation, which keeps each pixel sharp.
    if (const QString grabs = qEnvironmentVariable("OSTRAPIC_GRAB_DIR"); !grabs.isEmpty()) {
        QDir().mkpath(grabs);
        window.save(QDir(grabs).filePath(QStringLiteral("host.png")));
        window.scaled(window.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(QDir(grabs).filePath(QStringLiteral("host-x2.png")));
    }

    for (size_t i = 0; i < shownPictures.size(); ++i) {
        kovsImgBox* box = shownPictures[i];
        const PictureBox& p = pictureBoxes[i];
        // contentsRect plus the box's position gives the inner area in host coordinates. The
        // Picture2 child's geometry is relative to that inner area, so it is shifted by the inner
        // area's top-left corner.
        const QRect inner = box->contentsRect().translated(box->pos());
        const QRect painted = box->findChild<QWidget*>(QStringLiteral("Picture2"))
                                  ->geometry()
                                  .translated(inner.topLeft());
        // The picture stays inside the box, and fills it along one axis.
        EXPECT_TRUE(inner.contains(painted)) << i;
        EXPECT_TRUE(painted.width() == inner.width() || painted.height() == inner.height()) << i;
        // The quarter points keep clear of the line between the picture's two colour halves.
        // isNear leaves room for the small colour changes of JPG compression.
        const QPoint leftQuarter(painted.left() + painted.width() / 4, painted.center().y());
        const QPoint rightQuarter(painted.left() + 3 * painted.width() / 4, painted.center().y());
        EXPECT_TRUE(isNear(window.pixelColor(leftQuarter), left[p.picture])) << i;
        EXPECT_TRUE(isNear(window.pixelColor(rightQuarter), right[p.picture])) << i;
    }
    for (size_t i = 0; i < colours.size(); ++i) {
        const QRect inner = colours[i]->contentsRect().translated(colours[i]->pos());
        // A colour box with no fixed expected colour must show its palette's Shadow colour.
        const QColor expected = colourBoxes[i].expected.isValid()
                                    ? colourBoxes[i].expected
                                    : colours[i]->palette().color(QPalette::Shadow);
        EXPECT_TRUE(isUniform(window, inner, expected)) << i;
    }
    // The failed box shows its 65280 fill over the whole inner area, with no picture on it.
    EXPECT_TRUE(isUniform(window, failed->contentsRect().translated(failed->pos()), Qt::green));
}
