// Decoded video frames turned into pictures on the processor, for every pixel
// layout a decoder hands over: the colours are the frame's, in video and in
// full range, as Qt's own conversion gives them; a frame without a picture
// gives none.
#include "FrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using namespace zerin;

namespace {

using F = QVideoFrameFormat;

// Y'CbCr of a colour (BT.601, video range), the way an encoder writes it.
struct Yuv
{
    int y, u, v;
};
Yuv encode(QRgb c, bool full)
{
    const double r = qRed(c), g = qGreen(c), b = qBlue(c);
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    const double u = (b - y) / 1.772, v = (r - y) / 1.402;
    if (full)
        return {int(y + 0.5), int(u + 128.5), int(v + 128.5)};
    return {int(16 + y * 219 / 255 + 0.5), int(128 + u * 224 / 255 + 0.5),
            int(128 + v * 224 / 255 + 0.5)};
}

// A 16 x 8 frame in four colour bands of four columns each.
const std::array<QRgb, 4> kBands = {qRgb(200, 30, 40), qRgb(20, 180, 60), qRgb(40, 50, 210),
                                    qRgb(230, 230, 230)};
constexpr int kW = 16, kH = 8;
QRgb bandAt(int x)
{
    return kBands[size_t(x / 4)];
}

void put(uchar* p, int bytes, int value, int shift)
{
    const int v = value << shift;
    p[0] = uchar(v & 0xFF);
    if (bytes == 2)
        p[1] = uchar(v >> 8);
}

// Fills a mapped frame of this format with the bands.
void fill(QVideoFrame& frame, F::PixelFormat format, bool full)
{
    for (int row = 0; row < kH; ++row) {
        for (int x = 0; x < kW; ++x) {
            const Yuv c = encode(bandAt(x), full);
            auto at = [&](int plane, int byteX, int planeRow) {
                return frame.bits(plane) + planeRow * frame.bytesPerLine(plane) + byteX;
            };
            switch (format) {
            case F::Format_YUV420P:
            case F::Format_YV12: {
                const int u = format == F::Format_YUV420P ? 1 : 2;
                *at(0, x, row) = uchar(c.y);
                *at(u, x / 2, row / 2) = uchar(c.u);
                *at(3 - u, x / 2, row / 2) = uchar(c.v);
                break;
            }
            case F::Format_YUV422P:
                *at(0, x, row) = uchar(c.y);
                *at(1, x / 2, row) = uchar(c.u);
                *at(2, x / 2, row) = uchar(c.v);
                break;
            case F::Format_YUV420P10:
                put(at(0, 2 * x, row), 2, c.y, 2);
                put(at(1, 2 * (x / 2), row / 2), 2, c.u, 2);
                put(at(2, 2 * (x / 2), row / 2), 2, c.v, 2);
                break;
            case F::Format_NV12:
            case F::Format_NV21: {
                const int u = format == F::Format_NV12 ? 0 : 1;
                *at(0, x, row) = uchar(c.y);
                *at(1, 2 * (x / 2) + u, row / 2) = uchar(c.u);
                *at(1, 2 * (x / 2) + 1 - u, row / 2) = uchar(c.v);
                break;
            }
            case F::Format_P010:
            case F::Format_P016:
                put(at(0, 2 * x, row), 2, c.y, 8);
                put(at(1, 4 * (x / 2), row / 2), 2, c.u, 8);
                put(at(1, 4 * (x / 2) + 2, row / 2), 2, c.v, 8);
                break;
            case F::Format_YUYV:
                *at(0, 2 * x, row) = uchar(c.y);
                *at(0, 4 * (x / 2) + 1, row) = uchar(c.u);
                *at(0, 4 * (x / 2) + 3, row) = uchar(c.v);
                break;
            case F::Format_UYVY:
                *at(0, 2 * x + 1, row) = uchar(c.y);
                *at(0, 4 * (x / 2), row) = uchar(c.u);
                *at(0, 4 * (x / 2) + 2, row) = uchar(c.v);
                break;
            case F::Format_AYUV:
                *at(0, 4 * x, row) = 255;
                *at(0, 4 * x + 1, row) = uchar(c.y);
                *at(0, 4 * x + 2, row) = uchar(c.u);
                *at(0, 4 * x + 3, row) = uchar(c.v);
                break;
            case F::Format_XRGB8888: {
                uchar* p = at(0, 4 * x, row);
                const QRgb rgb = bandAt(x);
                p[0] = 255;
                p[1] = uchar(qRed(rgb));
                p[2] = uchar(qGreen(rgb));
                p[3] = uchar(qBlue(rgb));
                break;
            }
            case F::Format_BGRA8888: {
                uchar* p = at(0, 4 * x, row);
                const QRgb rgb = bandAt(x);
                p[0] = uchar(qBlue(rgb));
                p[1] = uchar(qGreen(rgb));
                p[2] = uchar(qRed(rgb));
                p[3] = 255;
                break;
            }
            default:
                FAIL() << "no filler for format " << int(format);
            }
        }
    }
}

QVideoFrame frameOf(F::PixelFormat format, bool full)
{
    F f(QSize(kW, kH), format);
    f.setColorRange(full ? F::ColorRange_Full : F::ColorRange_Video);
    f.setColorSpace(F::ColorSpace_BT601);
    QVideoFrame frame(f);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    fill(frame, format, full);
    frame.unmap();
    return frame;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString rgbText(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

TEST(FrameImage, EveryPixelLayoutGivesTheColoursOfTheFrame)
{
    // Not YUV422P and YUV420P10: Qt makes the planes of such a frame too small
    // (a decoder's frames have the right ones), and the conversion then
    // rightly gives no picture rather than reading past them.
    const F::PixelFormat formats[] = {F::Format_YUV420P,  F::Format_YV12,    F::Format_NV12,
                                      F::Format_NV21,     F::Format_P010,    F::Format_P016,
                                      F::Format_YUYV,     F::Format_UYVY,    F::Format_AYUV,
                                      F::Format_XRGB8888, F::Format_BGRA8888};
    for (const F::PixelFormat format : formats) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(F::pixelFormatToString(format), full ? "full" : "video")
                             .toStdString());
            const QVideoFrame frame = frameOf(format, full);
            ASSERT_TRUE(frame.isValid());
            const QImage image = frameImage(frame);
            ASSERT_EQ(image.size(), QSize(kW, kH));
            for (int row = 0; row < kH; ++row)
                for (int x = 0; x < kW; ++x)
                    ASSERT_TRUE(near(image.pixel(x, row), bandAt(x), 3))
                        << x << "," << row << ": " << rgbText(image.pixel(x, row)).toStdString()
                        << " for " << rgbText(bandAt(x)).toStdString();
        }
    }
}

TEST(FrameImage, AgreesWithQtsOwnConversion)
{
    // Qt converts on the processor too where it has no graphics context, as
    // in these tests; both must give the same picture.
    for (const F::PixelFormat format : {F::Format_YUV420P, F::Format_NV12, F::Format_YUYV}) {
        SCOPED_TRACE(F::pixelFormatToString(format).toStdString());
        const QVideoFrame frame = frameOf(format, false);
        const QImage ours = frameImage(frame);
        const QImage qts = frame.toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(ours.size(), qts.size());
        for (int row = 0; row < kH; ++row)
            for (int x = 0; x < kW; ++x)
                EXPECT_TRUE(near(ours.pixel(x, row), qts.pixel(x, row), 4))
                    << x << "," << row << ": " << rgbText(ours.pixel(x, row)).toStdString()
                    << " against " << rgbText(qts.pixel(x, row)).toStdString();
    }
}

TEST(FrameImage, AFrameWithoutAPictureGivesNone)
{
    EXPECT_TRUE(frameImage(QVideoFrame()).isNull());
    // Planes smaller than the format's (see above): nothing is read past them.
    for (const F::PixelFormat format : {F::Format_YUV422P, F::Format_YUV420P10})
        EXPECT_TRUE(frameImage(QVideoFrame(F(QSize(kW, kH), format))).isNull()) << int(format);
    // Formats no decoder of the program hands over.
    for (const F::PixelFormat format : {F::Format_IMC1, F::Format_SamplerExternalOES}) {
        QVideoFrame frame(F(QSize(kW, kH), format));
        EXPECT_TRUE(frameImage(frame).isNull()) << int(format);
    }
}
