/*
 * Checks AnimationControl, the box that plays an AVI clip in the level windows. Opening a clip
 * shows its first frame without playing. play and stop drive a VbTimer child, which the tests find
 * by type and fire by hand through tick(); each tick moves one frame and wraps after the last. The
 * frame interval comes from the clip's rate and scale, bounded to 20 ms to 10 s. Missing,
 * unreadable or unsupported files leave the box grey, closed and silent while it still takes every
 * call. Painted pixels are compared with the panel grey to see what shows.
 */
#include "AnimationControl.h"
#include "ClipMaker.h"
#include "ScriptedPrompt.h"
#include "VbTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

const QColor kPanelGrey(0xC0, 0xC0, 0xC0);

// Makes a frame's JPEG unreadable: its start-of-image marker goes.
QByteArray withFrameSpoilt(QByteArray clip, int frame)
{
    // The first 00dc after movi is frame 0, and each search past at + 4 moves one frame on. A
    // chunk has a four-byte id and a four-byte size before its data, so at + 8 and at + 9 are the
    // data's first two bytes.
    qsizetype at = clip.indexOf("movi");
    for (int i = 0; i <= frame; ++i)
        at = clip.indexOf("00dc", at + 4);
    clip[at + 8] = 0;
    clip[at + 9] = 0;
    return clip;
}

// The box as the level windows place it: on a grey panel, 115 × 113 pixels.
class AnimationBox : public ::testing::Test
{
protected:
    // The panel is 140 × 125 with the box at (12, 6), so the 115 × 113 box lies fully inside with
    // grey around it.
    void SetUp() override
    {
        m_panel.setObjectName(QStringLiteral("Picture4"));
        QPalette palette = m_panel.palette();
        palette.setColor(QPalette::Window, kPanelGrey);
        m_panel.setPalette(palette);
        m_panel.setAutoFillBackground(true);
        m_panel.resize(140, 125);
        m_box = new AnimationControl(&m_panel);
        m_box->setObjectName(QStringLiteral("aniZerin"));
        m_box->setGeometry(12, 6, 115, 113);
    }

    QString write(const QString& name, const QByteArray& data)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    }

    QString fourColourClip()
    {
        return write(QStringLiteral("zerin2.avi"), clipOfColours(kFourColours));
    }

    VbTimer* timer() const { return m_box->findChild<VbTimer*>(); }
    // What the frame timer does when it fires.
    void tick() { Q_EMIT timer()->tick(); }

    QImage panelImage() { return m_panel.grab().toImage(); }
    QColor shownColour() { return panelImage().pixelColor(m_box->geometry().center()); }
    // Every pixel of the box area must match the panel grey; a single different pixel means
    // something is shown.
    bool boxIsGrey()
    {
        const QImage image = panelImage();
        const QRect box = m_box->geometry();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixelColor(x, y) != kPanelGrey)
                    return false;
        return true;
    }

    QTemporaryDir m_dir;
    ScriptedPrompt m_prompt;
    QWidget m_panel;
    AnimationControl* m_box = nullptr;
};

TEST_F(AnimationBox, OpenShowsTheFirstFrameWithoutPlaying)
{
    EXPECT_TRUE(boxIsGrey()) << "nothing is shown before a clip is opened";
    ASSERT_TRUE(m_box->open(fourColourClip()));
    EXPECT_TRUE(m_box->isOpen());
    EXPECT_EQ(m_box->frameCount(), 4);
    EXPECT_EQ(m_box->currentFrame(), 0);
    EXPECT_FALSE(m_box->isPlaying());
    EXPECT_FALSE(timer()->isRunning());
    EXPECT_TRUE(looksLike(shownColour(), kFourColours.at(0)));
    // A tick on a clip that is not playing must not move the frame.
    tick();
    EXPECT_EQ(m_box->currentFrame(), 0) << "a clip that is not playing stands still";
}

TEST_F(AnimationBox, PlaysTheFramesInTurnAndStartsOverAfterTheLast)
{
    ASSERT_TRUE(m_box->open(fourColourClip()));
    m_box->play();
    EXPECT_TRUE(m_box->isPlaying());
    EXPECT_TRUE(timer()->isRunning());
    EXPECT_EQ(timer()->interval(), 100) << "ten frames a second, as the clip says";
    // With four frames, the ticks walk 1, 2, 3, wrap to 0, then go to 1.
    for (const int expected : {1, 2, 3, 0, 1}) {
        tick();
        EXPECT_EQ(m_box->currentFrame(), expected);
        EXPECT_TRUE(looksLike(shownColour(), kFourColours.at(expected))) << "frame " << expected;
    }
}

TEST_F(AnimationBox, StopKeepsTheFrameAndPlayGoesOnFromIt)
{
    ASSERT_TRUE(m_box->open(fourColourClip()));
    m_box->play();
    tick();
    tick();
    m_box->stop();
    EXPECT_FALSE(m_box->isPlaying());
    EXPECT_FALSE(timer()->isRunning());
    // Once stopped, a tick leaves frame 2 in place.
    tick();
    EXPECT_EQ(m_box->currentFrame(), 2);
    EXPECT_TRUE(looksLike(shownColour(), kFourColours.at(2)));
    m_box->stop(); // the level windows switch it off at every idle tick
    EXPECT_FALSE(m_box->isPlaying());

    m_box->play();
    tick();
    EXPECT_EQ(m_box->currentFrame(), 3);
}

TEST_F(AnimationBox, TheFrameTimerReallyRuns)
{
    ASSERT_TRUE(m_box->open(fourColourClip()));
    m_box->play();
    QElapsedTimer waited;
    waited.start();
    // Runs the event loop until the real timer moves the frame, giving up after 5 s.
    while (m_box->currentFrame() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_NE(m_box->currentFrame(), 0);
}

// However fast or slow a clip says it is, the box neither races beside the
// windows' own timers nor stands still for long: 20 ms to 10 s a frame.
TEST_F(AnimationBox, TheFramePaceStaysWithinBounds)
{
    const struct
    {
        quint32 rate;
        quint32 scale;
        int expectedMs;
    } cases[] = {{1000, 1, 20}, {50, 1, 20}, {40, 1, 25}, {3, 1, 333}, {1, 20, 10000}};
    for (const auto& c : cases) {
        ASSERT_TRUE(m_box->open(write(QStringLiteral("zerin2.avi"),
                                      clipOfColours(kFourColours, QSize(8, 8), c.rate, c.scale))));
        m_box->play();
        EXPECT_EQ(m_box->frameInterval(), c.expectedMs) << c.rate << "/" << c.scale;
        EXPECT_EQ(timer()->interval(), c.expectedMs) << c.rate << "/" << c.scale;
        m_box->stop();
    }
}

// The switch may be set before a clip is there; the clip then plays as it opens.
TEST_F(AnimationBox, ASwitchSetBeforeOpeningPlaysTheClipAtOnce)
{
    // play() before open sets the switch, but the timer does not start.
    m_box->play();
    EXPECT_TRUE(m_box->isPlaying());
    EXPECT_FALSE(timer()->isRunning());
    ASSERT_TRUE(m_box->open(fourColourClip()));
    EXPECT_TRUE(timer()->isRunning());
    tick();
    EXPECT_EQ(m_box->currentFrame(), 1);
}

TEST_F(AnimationBox, AnotherClipStartsAtItsFirstFrameAndAFailedOpenEmptiesTheBox)
{
    ASSERT_TRUE(m_box->open(fourColourClip()));
    m_box->play();
    tick();
    const QString other = write(QStringLiteral("zerin1.avi"),
                                clipOfColours({kFourColours.at(3), kFourColours.at(2)}));
    // Opening another clip while playing resets the frame to 0 and keeps the switch on.
    ASSERT_TRUE(m_box->open(other));
    EXPECT_EQ(m_box->currentFrame(), 0);
    EXPECT_EQ(m_box->frameCount(), 2);
    EXPECT_TRUE(m_box->isPlaying());
    EXPECT_TRUE(looksLike(shownColour(), kFourColours.at(3)));

    // zerin3.avi was never written, so the open fails, empties the box and stops the timer.
    EXPECT_FALSE(m_box->open(m_dir.filePath(QStringLiteral("zerin3.avi"))));
    EXPECT_FALSE(m_box->isOpen());
    EXPECT_TRUE(boxIsGrey());
    EXPECT_FALSE(timer()->isRunning());
}

// A file name on disk and the name asked for, to show that names match without regard to case.
struct NameCase
{
    const char* label;
    const char* onDisk;
    const char* asked;
};

// Gives gtest the case's label to print in place of the raw struct.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.label;
}

class AnimationBoxNames : public AnimationBox, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(AnimationBoxNames, FindsTheClipWhateverTheCaseOfItsName)
{
    write(QString::fromLatin1(GetParam().onDisk), clipOfColours(kFourColours));
    EXPECT_TRUE(m_box->open(m_dir.path() + u'/' + QString::fromLatin1(GetParam().asked)));
    EXPECT_EQ(m_box->frameCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Names, AnimationBoxNames,
                         ::testing::Values(NameCase{"same", "zerin2.avi", "zerin2.avi"},
                                           NameCase{"upper_on_disk", "ZERIN2.AVI", "zerin2.avi"},
                                           NameCase{"mixed_asked", "zerin2.avi", "Zerin2.AVI"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A file the box cannot play: absent, or holding the bytes content() returns. content is null for
// the missing case and is not called there.
struct UnplayableCase
{
    const char* label;
    bool present;
    QByteArray (*content)();
};

void PrintTo(const UnplayableCase& c, std::ostream* os)
{
    *os << c.label;
}

class AnimationBoxUnplayable : public AnimationBox,
                               public ::testing::WithParamInterface<UnplayableCase>
{
};

TEST_P(AnimationBoxUnplayable, StaysGreyAndSilentAndTakesEveryCall)
{
    const QString path = m_dir.filePath(QStringLiteral("zerin2.avi"));
    if (GetParam().present)
        write(QStringLiteral("zerin2.avi"), GetParam().content());

    EXPECT_FALSE(m_box->open(path));
    EXPECT_FALSE(m_box->isOpen());
    EXPECT_EQ(m_box->frameCount(), 0);
    m_box->play();
    EXPECT_TRUE(m_box->isPlaying()) << "the switch reads back as set";
    EXPECT_FALSE(timer()->isRunning()) << "nothing to show, nothing ticks";
    tick();
    EXPECT_EQ(m_box->currentFrame(), 0);
    EXPECT_TRUE(boxIsGrey());
    m_box->stop();
    EXPECT_FALSE(m_box->isPlaying());
    m_box->close();
    EXPECT_TRUE(m_prompt.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnimationBoxUnplayable,
    ::testing::Values(UnplayableCase{"missing", false, nullptr},
                      UnplayableCase{"empty", true, [] { return QByteArray(); }},
                      UnplayableCase{"text", true, [] { return QByteArray("kein Film"); }},
                      UnplayableCase{"cut_short", true,
                                     [] {
                                         const QByteArray clip = clipOfColours(kFourColours);
                                         // The clip cut to two thirds of its size.
                                         return clip.left(clip.size() * 2 / 3);
                                     }},
                      UnplayableCase{"other_codec", true,
                                     [] {
                                         QByteArray clip = clipOfColours(kFourColours);
                                         // strf's data begins 8 bytes in, after its id and size.
                                         // 16 bytes into that bitmap header is the compression
                                         // code, replaced here by another one.
                                         clip.replace(clip.indexOf("strf") + 8 + 16, 4, "DIVX");
                                         return clip;
                                     }},
                      UnplayableCase{
                          "first_frame_spoilt", true,
                          [] { return withFrameSpoilt(clipOfColours(kFourColours), 0); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimationBox, AnEmptyNameOpensNothing)
{
    EXPECT_FALSE(m_box->open(QString()));
    EXPECT_FALSE(m_box->isOpen());
    EXPECT_TRUE(boxIsGrey());
}

TEST_F(AnimationBox, AFrameThatDoesNotDecodeLeavesTheOneBeforeOnShow)
{
    ASSERT_TRUE(m_box->open(
        write(QStringLiteral("zerin2.avi"), withFrameSpoilt(clipOfColours(kFourColours), 2))));
    m_box->play();
    // After two ticks frame 2 is current, but it does not decode, so frame 1 stays on show. The
    // next tick shows frame 3.
    tick();
    tick();
    EXPECT_EQ(m_box->currentFrame(), 2);
    EXPECT_TRUE(looksLike(shownColour(), kFourColours.at(1)));
    tick();
    EXPECT_TRUE(looksLike(shownColour(), kFourColours.at(3)));
}

TEST_F(AnimationBox, AOneFrameClipStandsStill)
{
    ASSERT_TRUE(m_box->open(write(QStringLiteral("zerin2.avi"), clipOfColours({Qt::red}))));
    m_box->play();
    // A single frame has nothing to step to, so play starts no timer.
    EXPECT_FALSE(timer()->isRunning());
    EXPECT_TRUE(looksLike(shownColour(), QColor(Qt::red)));
}

// A clip larger than the box is shrunk to fit, keeping its shape, and stands in
// the middle; a smaller one keeps its size.
TEST_F(AnimationBox, FramesAreCentredAndShrunkToFitButNeverEnlarged)
{
    ASSERT_TRUE(
        m_box->open(write(QStringLiteral("wide.avi"), clipOfColours({Qt::blue}, QSize(230, 113)))));
    const QImage wide = panelImage();
    const QRect box = m_box->geometry();
    EXPECT_TRUE(looksLike(wide.pixelColor(box.center()), QColor(Qt::blue)));
    // Blue reaches the box's left edge, so the shrunk frame fills the width.
    EXPECT_TRUE(looksLike(wide.pixelColor(box.left() + 1, box.center().y()), QColor(Qt::blue)));
    // 230 × 113 becomes 115 × 56: grey above and below.
    EXPECT_EQ(wide.pixelColor(box.center().x(), box.top() + 10), kPanelGrey);
    EXPECT_EQ(wide.pixelColor(box.center().x(), box.bottom() - 10), kPanelGrey);

    ASSERT_TRUE(
        m_box->open(write(QStringLiteral("small.avi"), clipOfColours({Qt::blue}, QSize(40, 30)))));
    const QImage small = panelImage();
    EXPECT_TRUE(looksLike(small.pixelColor(box.center()), QColor(Qt::blue)));
    // A centred 40 × 30 frame reaches 20 pixels to each side and 15 above and below the middle.
    // Points 25 across and 20 up are therefore grey.
    EXPECT_EQ(small.pixelColor(box.center().x() - 25, box.center().y()), kPanelGrey);
    EXPECT_EQ(small.pixelColor(box.center().x(), box.center().y() - 20), kPanelGrey);
}

} // namespace
