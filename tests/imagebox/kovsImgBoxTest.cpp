/*
 * Checks kovsImgBox as the picture windows use it. Properties store their values and notify by
 * name. Show_Image reads the file, fits the picture into the inner area and places its display
 * box. A resize refits the picture, and a file that cannot be read is reported. Geometry is read
 * in twips through displayBoxTwips, at 15 twips per pixel, and in pixels from the display widget
 * and from grabs. The fixture's RecordingReporter catches every report, and the helper classes
 * watch file opens, FIFO readers and the reader's allocation limit from outside the box.
 */
#include "kovsImgBox.h"
#include "ColorCode.h"
#include "RecordingReporter.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zerin::ostrapic;
using zerin::test::isNear;
using zerin::test::isUniform;
using zerin::test::RecordingReporter;
using zerin::test::savePicture;
using zerin::test::twoColourPicture;

namespace {

// kGreyText is the colour code of kGrey: 192 + 192 * 256 + 192 * 65536 = 12632256.
const QColor kGrey(192, 192, 192);
const QString kGreyText = QStringLiteral("12632256");

// Boxes made here are children of the shown host and are deleted with it. m_reports stays
// installed for the whole test.
class ImageBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_host.resize(640, 480);
        m_host.show();
    }

    // A box as the picture windows set it up: border, grey, sized and shown.
    // 90 x 81 pixels with the border leave an inner area of 86 x 77 pixels,
    // 1290 x 1155 twips.
    kovsImgBox* makeBox(QSize size = QSize(90, 81), bool border = true)
    {
        auto* box = new kovsImgBox(&m_host);
        box->setGeometry(QRect(QPoint(10, 10), size));
        if (border)
            box->putBorder(kovsImgBox::Ein);
        box->putBackGroundColor(kGreyText);
        box->show();
        return box;
    }

    QString picture(const QString& name, QSize size, const char* format = "PNG")
    {
        return savePicture(twoColourPicture(size), m_dir.filePath(name), format);
    }

    // Returns an empty string if the file cannot be created; the single line of text it holds is
    // no picture.
    QString textFile(const QString& name)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("this is no picture\n");
        return file.fileName();
    }

    static QWidget* displayBox(kovsImgBox* box)
    {
        return box->findChild<QWidget*>(QStringLiteral("Picture2"));
    }

    // The box's pixels; the inner area starts after the border.
    static QImage grab(kovsImgBox* box) { return box->grab().toImage(); }

    // The connection exists only while action runs, so names holds exactly the notifications that
    // action caused, in the order they were emitted.
    static QStringList notifications(kovsImgBox* box, const std::function<void()>& action)
    {
        QStringList names;
        const QMetaObject::Connection connection = QObject::connect(
            box, &kovsImgBox::PropertyChanged, [&names](const QString& name) { names << name; });
        action();
        QObject::disconnect(connection);
        return names;
    }

    QWidget m_host;
    QTemporaryDir m_dir;
    RecordingReporter m_reports;
};

// Counts the opens of a file as the kernel reports them, from outside the box.
// Closes are watched too: the kernel merges an event with an unread one just
// like it, so two opens in a row would count once.
class FileOpenCounter
{
public:
    // IN_NONBLOCK lets take read until the queue is empty instead of waiting. If either call
    // fails, isValid is false.
    explicit FileOpenCounter(const QString& path) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(),
                                        IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE);
    }
    ~FileOpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileOpenCounter(const FileOpenCounter&) = delete;
    FileOpenCounter& operator=(const FileOpenCounter&) = delete;

    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }

    // The opens since the last call.
    int take()
    {
        int opens = 0;
        // alignas lets the buffer be read as inotify_event records.
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++opens;
                // Each record is the header plus len bytes of name, so the offset steps over both.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

// Notices whether anything opens a FIFO for reading. Such a reader would wait
// for a writer for good; the watch opens the writing end at once and closes
// it, so the reader gets an empty stream and the test goes on.
class FifoReaderWatch
{
public:
    explicit FifoReaderWatch(const QString& path) : m_path(QFile::encodeName(path)) {}
    ~FifoReaderWatch() { stop(); }
    FifoReaderWatch(const FifoReaderWatch&) = delete;
    FifoReaderWatch& operator=(const FifoReaderWatch&) = delete;

    // May be called twice: after the join the thread is no longer joinable, so the destructor's
    // call only sets the flag.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool readerCame() const { return m_readerCame; }

private:
    void watch()
    {
        while (!m_stop) {
            // Without blocking, the writing end opens only while a reader has
            // the FIFO open.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_readerCame = true;
                ::close(fd);
            }
            // Polls every 5 ms until stop is called.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readerCame{false};
    // Declared last, so the thread starts only after m_path and both flags are initialized.
    std::thread m_thread{[this] { watch(); }};
};

// Lowers the reader's allocation limit while it lives, so that a picture of a
// few megabytes stands for a photo beyond the default limit.
class AllocationLimit
{
public:
    // The limit is in megabytes; the earlier one comes back when this object is destroyed.
    explicit AllocationLimit(int megabytes) : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int m_previous;
};

} // namespace

TEST_F(ImageBox, FreshBoxHasNoBorderNoPathAndItsDisplayBoxInsetByFiveTwips)
{
    kovsImgBox box;
    EXPECT_EQ(box.size(), QSize(287, 187)); // 4305 x 2805 twips
    EXPECT_EQ(box.Border(), kovsImgBox::Aus);
    EXPECT_EQ(box.frameStyle(), QFrame::NoFrame);
    EXPECT_EQ(box.PicturePath(), QString());
    EXPECT_EQ(int(box.Position()), 0);
    // 5 twips in, 10 twips smaller than the box.
    EXPECT_EQ(box.displayBoxTwips(), QRectF(5, 5, 287 * 15 - 10, 187 * 15 - 10));
    // 4295 x 2795 twips come to 286 x 186 pixels, and the 5-twip inset is less than one pixel, so
    // the widget lies at 0,0.
    EXPECT_EQ(displayBox(&box)->geometry(), QRect(0, 0, 286, 186));
    // Before a host sets a colour: the button face, as a system colour.
    EXPECT_EQ(box.BackGroundColor(), colorCodeToText(systemColorCode(15)));
    EXPECT_TRUE(isUniform(grab(&box), grab(&box).rect(), box.palette().color(QPalette::Button)));
}

TEST_F(ImageBox, PositionIsOnlyStored)
{
    kovsImgBox* box = makeBox(QSize(90, 200));
    box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
    box->putPosition(kovsImgBox::BottomRight);
    EXPECT_EQ(box->Position(), kovsImgBox::BottomRight);
    box->Show_Image(); // no position given: top left, whatever was stored
    EXPECT_EQ(box->displayBoxTwips().topLeft(), QPointF(0, 0));
}

TEST_F(ImageBox, PicturePathIsOnlyStored)
{
    kovsImgBox* box = makeBox();
    const QString path = picture(QStringLiteral("wide.png"), QSize(100, 50)) + QStringLiteral("  ");
    // Storing a path notifies once, and neither trims the path nor loads it; the inner area stays
    // grey.
    const QStringList sent = notifications(box, [&] { box->putPicturePath(path); });
    EXPECT_EQ(sent, QStringList{QStringLiteral("PicturePath")});
    EXPECT_EQ(box->PicturePath(), path); // unchanged, blanks and all
    const QImage pixels = grab(box);
    EXPECT_TRUE(isUniform(pixels, pixels.rect().adjusted(2, 2, -2, -2), kGrey));
}

TEST_F(ImageBox, ShowImageWithABlankPathPaintsNothingAndMovesTheBoxToTheCorner)
{
    for (const QString& path : {QString(), QStringLiteral("    ")}) {
        kovsImgBox* box = makeBox(QSize(200, 100), false);
        box->putPicturePath(path);
        box->Show_Image();
        // The display box moves to the origin and keeps the size it had, 10 twips less than 3000 x
        // 1500; nothing is reported.
        EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 200 * 15 - 10, 100 * 15 - 10))
            << path.toStdString();
        EXPECT_TRUE(isUniform(grab(box), grab(box).rect(), kGrey));
        EXPECT_EQ(m_reports.count(), 0);
    }
}

TEST_F(ImageBox, BlankPathKeepsTheEarlierPictureAndSize)
{
    kovsImgBox* box = makeBox();
    box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
    // 100 x 50 fitted into 86 x 77 pixels is 86 x 43, or 1290 x 645 twips, placed at the bottom
    // here.
    box->Show_Image(kovsImgBox::BottomLeft);
    const QImage before = grab(box);
    box->putPicturePath(QStringLiteral("   "));
    box->Show_Image();
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 1290, 645));
    const QImage after = grab(box);
    EXPECT_TRUE(isNear(after.pixelColor(2 + 20, 2 + 20), Qt::red));
    EXPECT_TRUE(isNear(after.pixelColor(2 + 60, 2 + 20), Qt::blue));
    EXPECT_NE(before, after); // it moved from the bottom to the top
}

// color computes the expected colour from the box, so the system codes can be checked against the
// widget's palette.
struct ColourCase
{
    const char* text;
    std::function<QColor(const QWidget&)> color;
};

TEST_F(ImageBox, BackGroundColorColoursTheWholeBoxAtOnce)
{
    // Plain codes carry red in the low byte: 255 is red and 16711680 is blue. The two negative
    // codes are expected as the palette's shadow and base colours.
    const ColourCase cases[] = {
        {"255", [](const QWidget&) { return QColor(255, 0, 0); }},
        {"12632256", [](const QWidget&) { return QColor(192, 192, 192); }},
        {"16711680", [](const QWidget&) { return QColor(0, 0, 255); }},
        {"8454143", [](const QWidget&) { return QColor(255, 255, 128); }},
        {"-2147483627", [](const QWidget& w) { return w.palette().color(QPalette::Shadow); }},
        {"-2147483643", [](const QWidget& w) { return w.palette().color(QPalette::Base); }},
    };
    kovsImgBox* box = makeBox(QSize(120, 70), false);
    for (const ColourCase& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const QStringList sent = notifications(box, [&] { box->putBackGroundColor(text); });
        EXPECT_EQ(sent, QStringList{QStringLiteral("BackGroundColor")}) << c.text;
        EXPECT_EQ(box->BackGroundColor(), text);
        const QImage pixels = grab(box);
        EXPECT_TRUE(isUniform(pixels, pixels.rect(), c.color(*box))) << c.text;
    }
}

TEST_F(ImageBox, BackGroundColorErasesThePaintedPicture)
{
    kovsImgBox* box = makeBox();
    box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
    box->Show_Image();
    box->putBackGroundColor(QStringLiteral("255"));
    const QImage pixels = grab(box);
    EXPECT_TRUE(isUniform(pixels, pixels.rect().adjusted(2, 2, -2, -2), Qt::red));
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 1290, 645)); // the size stays
}

TEST_F(ImageBox, BackGroundColorThatIsNoColourChangesNothingButIsStillNotified)
{
    // None of these is taken as a colour: the empty text, letters, two numbers outside the 32-bit
    // range, and 16777216, one past 16777215, the largest three-byte code.
    const char* refused[] = {"", "abc", "2147483648", "-2147483649", "-2147483616", "16777216"};
    kovsImgBox* box = makeBox();
    box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
    box->putBackGroundColor(QStringLiteral("65280")); // green
    box->Show_Image();
    const QImage before = grab(box);
    for (const char* text : refused) {
        const QStringList sent =
            notifications(box, [&] { box->putBackGroundColor(QString::fromLatin1(text)); });
        EXPECT_EQ(sent, QStringList{QStringLiteral("BackGroundColor")}) << text;
        EXPECT_EQ(box->BackGroundColor(), QStringLiteral("65280")) << text;
        // A refused value still notifies, but it keeps the stored text, the colour and the
        // picture.
        EXPECT_EQ(grab(box), before) << text; // colour and picture stay
    }
}

TEST_F(ImageBox, BorderOneDrawsTheSunkenEdge)
{
    kovsImgBox* box = makeBox(QSize(90, 81), false);
    const QStringList sent =
        notifications(box, [&] { EXPECT_TRUE(box->putBorder(kovsImgBox::Ein)); });
    EXPECT_EQ(sent, QStringList{QStringLiteral("Border")});
    EXPECT_EQ(box->Border(), kovsImgBox::Ein);
    // The sunken panel takes 2 pixels on each side: 90 - 4 = 86 and 81 - 4 = 77.
    EXPECT_EQ(box->contentsRect(), QRect(2, 2, 86, 77));
    const QImage pixels = grab(box);
    // The corners differ from grey because the frame is drawn there.
    EXPECT_FALSE(isNear(pixels.pixelColor(0, 0), kGrey, 0));
    EXPECT_FALSE(isNear(pixels.pixelColor(89, 80), kGrey, 0));
    EXPECT_TRUE(isUniform(pixels, QRect(2, 2, 86, 77), kGrey));

    // Switching back removes the frame, so the whole 90 x 81 is grey.
    EXPECT_TRUE(box->putBorder(kovsImgBox::Aus));
    EXPECT_EQ(box->Border(), kovsImgBox::Aus);
    EXPECT_TRUE(isUniform(grab(box), QRect(0, 0, 90, 81), kGrey));
}

TEST_F(ImageBox, BorderOtherThanZeroOrOneIsRefused)
{
    kovsImgBox* box = makeBox();
    for (const int value : {2, -1, 99}) {
        QString error;
        bool accepted = true;
        const QStringList sent =
            notifications(box, [&] { accepted = box->putBorder(value, &error); });
        EXPECT_FALSE(accepted) << value;
        EXPECT_EQ(error, QStringLiteral("Ungültiger Eigenschaftswert"));
        EXPECT_EQ(box->Border(), kovsImgBox::Ein);
        EXPECT_TRUE(sent.isEmpty());
    }
    // Through the meta-object, as a host without the header writes it.
    box->setProperty("Border", 2);
    EXPECT_EQ(box->Border(), kovsImgBox::Ein);
}

TEST_F(ImageBox, ShowImageKeepsTheBorder)
{
    kovsImgBox* bordered = makeBox(QSize(90, 81), true);
    kovsImgBox* plain = makeBox(QSize(90, 81), false);
    for (kovsImgBox* box : {bordered, plain}) {
        const kovsImgBox::PicBorder border = box->Border();
        // SetBorder and Show_Image leave both the value and the frame style as they were.
        box->SetBorder();
        box->Show_Image();
        EXPECT_EQ(box->Border(), border);
    }
    EXPECT_EQ(bordered->frameStyle(), QFrame::WinPanel | QFrame::Sunken);
    EXPECT_EQ(plain->frameStyle(), QFrame::NoFrame);
}

struct FitShowCase
{
    QSize picture;
    const char* format;
    QSizeF displayTwips; // in a slot box, inner area 1290 x 1155 twips
};

// Lets gtest print a case as its size and format when a parameter fails.
std::ostream& operator<<(std::ostream& out, const FitShowCase& c)
{
    return out << c.picture.width() << "x" << c.picture.height() << " " << c.format;
}

class ImageBoxFit : public ImageBox, public ::testing::WithParamInterface<FitShowCase>
{
};

// Each case saves the picture in its format and shows it in a bordered 90 x 81 box. It then checks
// the fitted size in twips and pixels, the two colours at a quarter and at three quarters of the
// width, and grey in the strip the picture leaves free.
TEST_P(ImageBoxFit, ShowImagePaintsThePictureFittedIntoTheBox)
{
    const FitShowCase& c = GetParam();
    kovsImgBox* box = makeBox();
    box->putPicturePath(picture(
        QStringLiteral("picture.") + QString::fromLatin1(c.format).toLower(), c.picture, c.format));
    box->Show_Image();

    EXPECT_EQ(m_reports.count(), 0);
    EXPECT_EQ(box->displayBoxTwips(), QRectF(QPointF(0, 0), c.displayTwips));
    const int w = int(c.displayTwips.width()) / 15;
    const int h = int(c.displayTwips.height()) / 15;
    EXPECT_EQ(displayBox(box)->geometry(), QRect(0, 0, w, h));

    const QImage pixels = grab(box);
    const QPoint inner(2, 2); // after the border
    EXPECT_TRUE(isNear(pixels.pixelColor(inner + QPoint(w / 4, h / 2)), Qt::red));
    EXPECT_TRUE(isNear(pixels.pixelColor(inner + QPoint(3 * w / 4, h / 2)), Qt::blue));
    // The rest of the inner area shows the box colour.
    if (h < 77) {
        EXPECT_TRUE(isUniform(pixels, QRect(inner + QPoint(0, h), QSize(86, 77 - h)), kGrey));
    }
    if (w < 86) {
        EXPECT_TRUE(isUniform(pixels, QRect(inner + QPoint(w, 0), QSize(86 - w, 77)), kGrey));
    }
}

// Fitted into 86 x 77 pixels: 50 x 100 gives 38 x 77 (570 twips wide), 20 x 10 is enlarged to 86 x
// 43, 32 x 32 becomes 77 x 77, and 400 x 120 gives 86 x 25.8, shown as 26 rows or 390 twips.
INSTANTIATE_TEST_SUITE_P(
    ImageBox, ImageBoxFit,
    ::testing::Values(FitShowCase{{100, 50}, "PNG", {1290, 645}}, // wide: fitted to the width
                      FitShowCase{{50, 100}, "BMP", {570, 1155}}, // tall: fitted to the height
                      FitShowCase{{20, 10}, "JPG", {1290, 645}},  // small: enlarged
                      FitShowCase{{32, 32}, "PNG", {1155, 1155}}, // square: stays inside
                      FitShowCase{{400, 120}, "JPG", {1290, 390}}));

struct PlacementCase
{
    int position;
    QPointF wideBoxCorner; // 2310 x 1155 twips in 2940 x 1155
    QPointF tallBoxCorner; // 1290 x 645 twips in 1290 x 2940
};

TEST_F(ImageBox, NinePlacements)
{
    // The wide box's inner area, 196 x 77 pixels, takes the picture at 154 x 77. That leaves 2940
    // - 2310 = 630 twips across: 315 at the centre and 630 at the right. The tall box leaves 2940
    // - 645 = 2295 twips down, so the middle is 1147.5. Values 0 and 1 are both top left; 1 to 3
    // are the top row, 4 to 6 the middle row and 7 to 9 the bottom row, each from left to right.
    const PlacementCase cases[] = {
        {0, {0, 0}, {0, 0}},        {1, {0, 0}, {0, 0}},      {2, {315, 0}, {0, 0}},
        {3, {630, 0}, {0, 0}},      {4, {0, 0}, {0, 1147.5}}, {5, {315, 0}, {0, 1147.5}},
        {6, {630, 0}, {0, 1147.5}}, {7, {0, 0}, {0, 2295}},   {8, {315, 0}, {0, 2295}},
        {9, {630, 0}, {0, 2295}},
    };
    const QString path = picture(QStringLiteral("wide.png"), QSize(100, 50));
    kovsImgBox* wide = makeBox(QSize(200, 81));
    kovsImgBox* tall = makeBox(QSize(90, 200));
    for (kovsImgBox* box : {wide, tall})
        box->putPicturePath(path);
    for (const PlacementCase& c : cases) {
        const auto position = kovsImgBox::PosVal(c.position);
        wide->Show_Image(position);
        tall->Show_Image(position);
        EXPECT_EQ(wide->displayBoxTwips(), QRectF(c.wideBoxCorner, QSizeF(2310, 1155)))
            << c.position;
        EXPECT_EQ(tall->displayBoxTwips(), QRectF(c.tallBoxCorner, QSizeF(1290, 645)))
            << c.position;
        // Pixels rounded half to even: 1147.5 twips is 76.5 pixels, so 76.
        const QPoint tallPixels(0,
                                c.tallBoxCorner.y() == 1147.5 ? 76 : int(c.tallBoxCorner.y()) / 15);
        EXPECT_EQ(displayBox(tall)->pos(), tallPixels) << c.position;
        EXPECT_EQ(displayBox(wide)->pos(), QPoint(int(c.wideBoxCorner.x()) / 15, 0)) << c.position;
    }
    // The picture goes with its box: at the centre it lies in the middle.
    tall->Show_Image(kovsImgBox::center);
    const QImage pixels = grab(tall);
    // The 76 rows above the picture are grey, and its red half starts at row 2 + 76. Below it, 196
    // - 76 - 43 = 77 rows stay grey.
    EXPECT_TRUE(isUniform(pixels, QRect(2, 2, 86, 76), kGrey));
    EXPECT_TRUE(isNear(pixels.pixelColor(2 + 20, 2 + 76 + 20), Qt::red));
    EXPECT_TRUE(isUniform(pixels, QRect(2, 2 + 76 + 43, 86, 196 - 76 - 43), kGrey));
}

TEST_F(ImageBox, PositionOutsideTheTableLeavesTheBoxWhereItIs)
{
    kovsImgBox* box = makeBox(QSize(90, 200));
    box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
    box->Show_Image(kovsImgBox::BottomCenter);
    // 12, 10 and -1 lie outside 0 to 9. Neither SetPosition nor Show_Image moves the box from its
    // bottom-centre place at y 2295.
    for (const int position : {12, 10, -1}) {
        box->SetPosition(kovsImgBox::PosVal(position));
        EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 2295, 1290, 645)) << position;
        box->Show_Image(kovsImgBox::PosVal(position));
        EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 2295, 1290, 645)) << position;
    }
}

TEST_F(ImageBox, AnchorsMayPutTheDisplayBoxPastTheInnerArea)
{
    // After the resize step the display box is 10 twips smaller than the
    // whole box, so larger than the inner area inside the border.
    kovsImgBox* box = makeBox();
    ASSERT_EQ(box->displayBoxTwips(), QRectF(5, 5, 1340, 1205));
    box->SetPosition(kovsImgBox::BottomRight);
    // BottomRight gives 1290 - 1340 = -50 across and 1155 - 1205 = -50 down, and CenterRight's y
    // is half of that, -25. In pixels, -50 twips is -3.3, shown as -3, and the size is 89 x 80.
    EXPECT_EQ(box->displayBoxTwips(), QRectF(-50, -50, 1340, 1205));
    EXPECT_EQ(displayBox(box)->geometry(), QRect(-3, -3, 89, 80));
    // Clipped by the inner area: the border stays visible.
    EXPECT_FALSE(isNear(grab(box).pixelColor(0, 0), kGrey, 0));
    box->SetPosition(kovsImgBox::CenterRight);
    EXPECT_EQ(box->displayBoxTwips().topLeft(), QPointF(-50, -25));
}

TEST_F(ImageBox, PictureThatCannotBeLoadedLeavesTheColourOnlyAndIsReportedOnce)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    const QString text = textFile(QStringLiteral("x.jpg"));
    // For a missing file and for a text file with a picture extension, the earlier picture is
    // dropped and exactly one report is made. A local reporter replaces the fixture's reporter for
    // each pass.
    for (const QString& bad : {missing, text}) {
        RecordingReporter reports;
        kovsImgBox* box = makeBox();
        box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
        box->Show_Image();
        box->putPicturePath(bad);
        box->Show_Image();
        // Not the earlier picture: that one belongs to another value.
        const QImage pixels = grab(box);
        EXPECT_TRUE(isUniform(pixels, pixels.rect().adjusted(2, 2, -2, -2), kGrey))
            << bad.toStdString();
        ASSERT_EQ(reports.count(), 1) << bad.toStdString();
        EXPECT_EQ(reports.reports()[0].title, QStringLiteral("ostrapic"));
        EXPECT_EQ(reports.reports()[0].text, QStringLiteral("Ungültiges Bild"));
    }
}

TEST_F(ImageBox, FifoOrDeviceIsNotOpenedAndShowsNothingLikeAMissingFile)
{
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The watch runs across both paths. If the box opened the FIFO to read, the watch would
    // release it and record that.
    FifoReaderWatch watch(fifo);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        RecordingReporter reports;
        kovsImgBox* box = makeBox();
        box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
        box->Show_Image();
        box->putPicturePath(path);
        box->Show_Image();
        const QImage pixels = grab(box);
        EXPECT_TRUE(isUniform(pixels, pixels.rect().adjusted(2, 2, -2, -2), kGrey))
            << path.toStdString();
        ASSERT_EQ(reports.count(), 1) << path.toStdString();
        EXPECT_EQ(reports.reports()[0].text, QStringLiteral("Ungültiges Bild"));
    }
    watch.stop();
    EXPECT_FALSE(watch.readerCame()); // the box never waited on the FIFO
}

TEST_F(ImageBox, UnreadableFileIsReportedOncePerShowImageNeverOnResize)
{
    kovsImgBox* box = makeBox();
    box->putPicturePath(textFile(QStringLiteral("x.jpg")));
    EXPECT_EQ(m_reports.count(), 0);
    box->Show_Image();
    EXPECT_EQ(m_reports.count(), 1);
    // Seventeen resizes, from 91 to 139 pixels wide, add no report; only the next Show_Image adds
    // one.
    for (int width = 91; width < 140; width += 3)
        box->resize(width, 81);
    EXPECT_EQ(m_reports.count(), 1);
    box->Show_Image();
    EXPECT_EQ(m_reports.count(), 2);
}

TEST_F(ImageBox, ResizeRefitsAndPutsTheDisplayBoxAtFiveTwips)
{
    kovsImgBox* box = makeBox(QSize(90, 200));
    box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
    box->Show_Image(kovsImgBox::center);
    ASSERT_EQ(box->displayBoxTwips(), QRectF(0, 1147.5, 1290, 645));

    box->resize(130, 81); // inner 126 x 77: the picture becomes 126 x 63
    // 126 x 63 pixels is 1890 x 945 twips. A resize puts the display box at 5,5 twips, not at the
    // anchor.
    EXPECT_EQ(box->displayBoxTwips(), QRectF(5, 5, 1890, 945));
    const QImage pixels = grab(box);
    EXPECT_TRUE(isNear(pixels.pixelColor(2 + 30, 2 + 30), Qt::red));
    EXPECT_TRUE(isNear(pixels.pixelColor(2 + 95, 2 + 30), Qt::blue));
    EXPECT_TRUE(isUniform(pixels, QRect(2, 2 + 63, 126, 77 - 63), kGrey));

    box->Show_Image(); // until the next Show_Image
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 1890, 945));
    EXPECT_EQ(m_reports.count(), 0);
}

TEST_F(ImageBox, BoxKeepsThePictureOnlyAtItsPaintedSize)
{
    kovsImgBox* box = makeBox();
    box->putPicturePath(picture(QStringLiteral("photo.png"), QSize(1600, 1000)));
    box->Show_Image();
    const auto* holder = box->findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(holder, nullptr);
    // 1600 x 1000 into 86 x 77 pixels: 86 x 54.
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 1290, 810));
    // The label holds a pixmap at the painted size, not the 1600 x 1000 original.
    EXPECT_EQ(holder->pixmap().size(), QSize(86, 54));

    // A resize reads the picture for the new room, 126 x 77 pixels: 123 x 77.
    box->resize(130, 81);
    // 1600 x 1000 scaled by 77 / 1000 is 123.2 x 77, shown as 123 x 77, or 1845 x 1155 twips.
    EXPECT_EQ(box->displayBoxTwips(), QRectF(5, 5, 1845, 1155));
    EXPECT_EQ(holder->pixmap().size(), QSize(123, 77));
    const QImage pixels = grab(box);
    EXPECT_TRUE(isNear(pixels.pixelColor(2 + 30, 2 + 40), Qt::red));
    EXPECT_TRUE(isNear(pixels.pixelColor(2 + 92, 2 + 40), Qt::blue));
    EXPECT_EQ(m_reports.count(), 0);
}

TEST_F(ImageBox, JpegBeyondTheReadersAllocationLimitStillShows)
{
    // 2400 x 1500 pixels at 4 bytes is 14,400,000 bytes, above the 4-megabyte limit set here, so a
    // plain read fails while the box must still show the picture.
    const AllocationLimit limit(4);
    const QString path = picture(QStringLiteral("photo.jpg"), QSize(2400, 1500), "JPG");
    // Decoded whole, its 2400 x 1500 pixels of 4 bytes are beyond the limit.
    ASSERT_TRUE(QImageReader(path).read().isNull());

    kovsImgBox* box = makeBox();
    box->putPicturePath(path);
    box->Show_Image();
    EXPECT_EQ(m_reports.count(), 0);
    // 2400 x 1500 into 86 x 77 pixels: 86 x 54.
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 1290, 810));
    const QImage pixels = grab(box);
    EXPECT_TRUE(isNear(pixels.pixelColor(2 + 20, 2 + 27), Qt::red));
    EXPECT_TRUE(isNear(pixels.pixelColor(2 + 65, 2 + 27), Qt::blue));
}

TEST_F(ImageBox, EveryShowImageAndEveryResizeReadsTheFileOnce)
{
    const QString path = picture(QStringLiteral("wide.png"), QSize(100, 50));
    // Opens are counted from here on, so the save above is not included.
    FileOpenCounter opens(path);
    ASSERT_TRUE(opens.isValid());

    // A box that its window sizes before it shows itself.
    QWidget window;
    auto* box = new kovsImgBox(&window);
    box->setGeometry(0, 0, 90, 200);
    box->putBorder(kovsImgBox::Ein);
    box->putPicturePath(path);
    box->Show_Image();
    // Each take returns the opens since the previous one: one for this Show_Image, none for
    // showing the window, and one each for the second Show_Image and the resize.
    EXPECT_EQ(opens.take(), 1);
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 1290, 645));
    window.show();
    box->Show_Image();
    EXPECT_EQ(opens.take(), 1);
    box->resize(130, 81);
    EXPECT_EQ(opens.take(), 1);
    EXPECT_EQ(box->displayBoxTwips(), QRectF(5, 5, 1890, 945));
}

TEST_F(ImageBox, ShowImageReadsTheFileAnew)
{
    kovsImgBox* box = makeBox();
    const QString path = picture(QStringLiteral("changing.png"), QSize(100, 50));
    box->putPicturePath(path);
    box->Show_Image();
    ASSERT_TRUE(isNear(grab(box).pixelColor(2 + 20, 2 + 20), Qt::red));
    // The file is overwritten with a tall green picture. The next Show_Image reads it again and
    // fits 50 x 100 as 570 x 1155 twips.
    savePicture(twoColourPicture(QSize(50, 100), Qt::green, Qt::green), path, "PNG");
    box->Show_Image();
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 0, 570, 1155));
    EXPECT_TRUE(isNear(grab(box).pixelColor(2 + 20, 2 + 20), Qt::green));
}

TEST_F(ImageBox, BoxSizedBeforeItIsShownFitsToThatSize)
{
    // A window sets up its boxes before it shows itself; showing it must not
    // undo their placement.
    QWidget window;
    auto* box = new kovsImgBox(&window);
    box->setGeometry(0, 0, 90, 200);
    box->putBorder(kovsImgBox::Ein);
    box->putBackGroundColor(kGreyText);
    box->putPicturePath(picture(QStringLiteral("wide.png"), QSize(100, 50)));
    box->Show_Image(kovsImgBox::center);
    // Centred in 2940 twips of height: (2940 - 645) / 2 = 1147.5. Showing the window keeps this
    // place, and the red half is found 76 rows down.
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 1147.5, 1290, 645));
    window.show();
    EXPECT_EQ(box->displayBoxTwips(), QRectF(0, 1147.5, 1290, 645));
    EXPECT_TRUE(isNear(grab(box).pixelColor(2 + 20, 2 + 76 + 20), Qt::red));
}
