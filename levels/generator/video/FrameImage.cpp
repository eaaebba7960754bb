/*
 * Turns a QVideoFrame into an RGB32 QImage on the processor. frameImage maps the frame and picks a
 * path by pixel format: JPEG decoding, a byte pick for four-byte RGB, or a fixed-point YUV
 * conversion driven by a layout table. It then unmaps and flips the picture for bottom-to-top or
 * mirrored surfaces. Both converters check that every byte they read lies inside the mapped
 * planes. Any unknown format, failed map or failed check gives a null image.
 */
#include "FrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <optional>

namespace zerin {

namespace {

// Where the Y, U and V samples of a pixel stand in a mapped frame: per
// component its plane, its byte offset within a sample group, the bytes from
// one sample to the next along a row and the horizontal and vertical
// subsampling (as shifts); all samples have the same width (1 or 2 bytes,
// little-endian) and are shifted right to 8 bits.
struct YuvLayout
{
    struct Component
    {
        int plane;
        int offset;
        int step;
        int xShift = 0;
        int yShift = 0;
    };
    Component y, u, v;
    int bytes = 1;
    int toEightBits = 0;
    bool grey = false;
};

std::optional<YuvLayout> layoutOf(QVideoFrameFormat::PixelFormat format)
{
    using F = QVideoFrameFormat;
    switch (format) {
    case F::Format_YUV420P:
        // The brace order is plane, offset, step, xShift and yShift per component, then bytes and
        // toEightBits. Here U and V lie in planes 1 and 2, one byte a sample, halved in both
        // directions.
        return YuvLayout{{0, 0, 1}, {1, 0, 1, 1, 1}, {2, 0, 1, 1, 1}};
    case F::Format_YV12:
        return YuvLayout{{0, 0, 1}, {2, 0, 1, 1, 1}, {1, 0, 1, 1, 1}};
    case F::Format_YUV422P:
        return YuvLayout{{0, 0, 1}, {1, 0, 1, 1, 0}, {2, 0, 1, 1, 0}};
    case F::Format_YUV420P10:
        // Two-byte samples holding 10 bits: shifting right by 2 brings 1023 down to 255.
        return YuvLayout{{0, 0, 2}, {1, 0, 2, 1, 1}, {2, 0, 2, 1, 1}, 2, 2};
    case F::Format_NV12:
        // U and V alternate in plane 1, so each steps 2 bytes. V starts at byte 1; NV21 swaps the
        // two offsets.
        return YuvLayout{{0, 0, 1}, {1, 0, 2, 1, 1}, {1, 1, 2, 1, 1}};
    case F::Format_NV21:
        return YuvLayout{{0, 0, 1}, {1, 1, 2, 1, 1}, {1, 0, 2, 1, 1}};
    case F::Format_P010:
    case F::Format_P016:
        // Sixteen-bit samples, with a U V pair in every 4 bytes. Shifting by 8 keeps the high
        // byte.
        return YuvLayout{{0, 0, 2}, {1, 0, 4, 1, 1}, {1, 2, 4, 1, 1}, 2, 8};
    case F::Format_YUYV:
        // Bytes come as Y U Y V, so Y steps 2 bytes. U at offset 1 and V at offset 3 step 4, and
        // xShift 1 lets pixels 2k and 2k+1 share them.
        return YuvLayout{{0, 0, 2}, {0, 1, 4, 1, 0}, {0, 3, 4, 1, 0}};
    case F::Format_UYVY:
        return YuvLayout{{0, 1, 2}, {0, 0, 4, 1, 0}, {0, 2, 4, 1, 0}};
    case F::Format_AYUV:
    case F::Format_AYUV_Premultiplied:
        // Byte 0 is alpha and is never read.
        return YuvLayout{{0, 1, 4}, {0, 2, 4}, {0, 3, 4}};
    case F::Format_Y8: {
        // U and V point at Y only to fill the struct; grey makes the converter skip them.
        YuvLayout grey{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        grey.grey = true;
        return grey;
    }
    case F::Format_Y16: {
        YuvLayout grey{{0, 0, 2}, {0, 0, 2}, {0, 0, 2}, 2, 8};
        grey.grey = true;
        return grey;
    }
    default:
        return std::nullopt;
    }
}

// Y'CbCr to R'G'B' in 16.16 fixed point, for the frame's matrix and range.
struct Matrix
{
    int yScale, yOffset;
    int crToR, cbToG, crToG, cbToB;
};

Matrix matrixOf(const QVideoFrameFormat& format)
{
    // BT.601 is the default. An undefined colour space is guessed from the frame height: 720 rows
    // or more count as BT.709.
    double kr = 0.299, kb = 0.114; // BT.601
    QVideoFrameFormat::ColorSpace space = format.colorSpace();
    if (space == QVideoFrameFormat::ColorSpace_Undefined)
        space = format.frameHeight() >= 720 ? QVideoFrameFormat::ColorSpace_BT709
                                            : QVideoFrameFormat::ColorSpace_BT601;
    if (space == QVideoFrameFormat::ColorSpace_BT709) {
        kr = 0.2126;
        kb = 0.0722;
    } else if (space == QVideoFrameFormat::ColorSpace_BT2020) {
        kr = 0.2627;
        kb = 0.0593;
    }
    const double kg = 1.0 - kr - kb;
    // Full range uses all 256 steps; video range puts black at 16 and white
    // at 235, the colour differences at 16 to 240.
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    // With video range, ys = 255 / 219. Luma 235 then maps to (235 - 16) × 255 / 219 = 255, and
    // luma 16 maps to 0.
    const double ys = full ? 1.0 : 255.0 / 219.0;
    const double cs = full ? 1.0 : 255.0 / 224.0;
    // Rounds half away from zero into 16.16 fixed point. For example, 255 / 219 × 65536 ≈ 76309.04
    // gives 76309.
    auto fixed = [](double v) { return int(v * 65536.0 + (v < 0 ? -0.5 : 0.5)); };
    // R adds 2(1 - kr)·Cr and B adds 2(1 - kb)·Cb. G takes off both colour differences weighted by
    // kb/kg and kr/kg. The luma offset is 16 only for video range; the 128 chroma offset is taken
    // off in the loop.
    return Matrix{fixed(ys),
                  full ? 0 : 16,
                  fixed(cs * 2.0 * (1.0 - kr)),
                  fixed(-cs * 2.0 * (1.0 - kb) * kb / kg),
                  fixed(-cs * 2.0 * (1.0 - kr) * kr / kg),
                  fixed(cs * 2.0 * (1.0 - kb))};
}

QImage convertYuv(const QVideoFrame& frame, const YuvLayout& layout)
{
    const int width = frame.width();
    const int height = frame.height();
    const Matrix m = matrixOf(frame.surfaceFormat());
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;

    // Subsampled planes use the shifted row and column. For NV12, pixel (5, 3) reads U from plane
    // 1, row 1, byte 2 × 2 + 0 = 4.
    auto sample = [&](const YuvLayout::Component& c, int x, int row) {
        const uchar* p = frame.bits(c.plane) +
                         qsizetype(row >> c.yShift) * frame.bytesPerLine(c.plane) +
                         qsizetype(x >> c.xShift) * c.step + c.offset;
        const int value = layout.bytes == 2 ? int(p[0] | (p[1] << 8)) : int(p[0]);
        return value >> layout.toEightBits;
    };
    // Every sample read must lie within its mapped plane.
    auto fits = [&](const YuvLayout::Component& c) {
        // This is the end of the bottom-right pixel's sample; it must not pass the plane's mapped
        // size.
        const qsizetype last = qsizetype((height - 1) >> c.yShift) * frame.bytesPerLine(c.plane) +
                               qsizetype((width - 1) >> c.xShift) * c.step + c.offset +
                               layout.bytes;
        return c.plane < frame.planeCount() && frame.bits(c.plane) &&
               last <= frame.mappedBytes(c.plane);
    };
    // A grey layout needs only its Y plane to fit.
    if (!fits(layout.y) || (!layout.grey && (!fits(layout.u) || !fits(layout.v))))
        return {};

    // Drops the 16 fraction bits and clamps to 0..255.
    auto clamp = [](int v) { return std::clamp(v >> 16, 0, 255); };
    for (int row = 0; row < height; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x) {
            const int y = (sample(layout.y, x, row) - m.yOffset) * m.yScale;
            if (layout.grey) {
                const int g = clamp(y);
                out[x] = qRgb(g, g, g);
                continue;
            }
            // The colour differences are centred on 128.
            const int cb = sample(layout.u, x, row) - 128;
            const int cr = sample(layout.v, x, row) - 128;
            out[x] = qRgb(clamp(y + m.crToR * cr), clamp(y + m.cbToG * cb + m.crToG * cr),
                          clamp(y + m.cbToB * cb));
        }
    }
    return image;
}

// Where red, green and blue stand in the four bytes of a pixel; alpha, where
// there is one, is left out: a video frame is opaque.
struct RgbLayout
{
    int red, green, blue;
};

// These are the indices of red, green and blue among the four bytes of a pixel, in memory order.
// ARGB8888 gives 1, 2 and 3, skipping alpha at 0.
std::optional<RgbLayout> rgbLayoutOf(QVideoFrameFormat::PixelFormat format)
{
    using F = QVideoFrameFormat;
    switch (format) {
    case F::Format_ARGB8888:
    case F::Format_ARGB8888_Premultiplied:
    case F::Format_XRGB8888:
        return RgbLayout{1, 2, 3};
    case F::Format_BGRA8888:
    case F::Format_BGRA8888_Premultiplied:
    case F::Format_BGRX8888:
        return RgbLayout{2, 1, 0};
    case F::Format_ABGR8888:
    case F::Format_XBGR8888:
        return RgbLayout{3, 2, 1};
    case F::Format_RGBA8888:
    case F::Format_RGBX8888:
        return RgbLayout{0, 1, 2};
    default:
        return std::nullopt;
    }
}

QImage convertRgb(const QVideoFrame& frame, const RgbLayout& layout)
{
    const int width = frame.width();
    const int height = frame.height();
    // Every row but the last needs its full stride; the last needs only width × 4 bytes, so no
    // padding after it is required.
    const qsizetype needed = qsizetype(height - 1) * frame.bytesPerLine(0) + qsizetype(width) * 4;
    if (!frame.bits(0) || frame.mappedBytes(0) < needed)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const uchar* in = frame.bits(0) + qsizetype(row) * frame.bytesPerLine(0);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = qRgb(in[layout.red], in[layout.green], in[layout.blue]);
    }
    return image;
}

} // namespace

QImage frameImage(const QVideoFrame& source)
{
    if (!source.isValid() || source.width() <= 0 || source.height() <= 0)
        return {};
    // map() is not const, so the frame is mapped through a local copy.
    QVideoFrame frame = source;
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    QImage image;
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    if (format == QVideoFrameFormat::Format_Jpeg) {
        // A JPEG frame is decoded from the bytes of plane 0.
        image = QImage::fromData(QByteArrayView(frame.bits(0), frame.mappedBytes(0)), "JPG");
    } else if (const auto rgb = rgbLayoutOf(format)) {
        image = convertRgb(frame, *rgb);
    } else if (const auto layout = layoutOf(format)) {
        image = convertYuv(frame, *layout);
    }
    // The image holds its own pixels by now, so the frame can be unmapped before flipping.
    frame.unmap();
    // Bottom-to-top scan lines flip the image vertically; a mirrored surface flips it
    // horizontally.
    if (!image.isNull() &&
        frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop)
        image = image.mirrored(false, true);
    if (!image.isNull() && frame.surfaceFormat().isMirrored())
        image = image.mirrored(true, false);
    return image;
}

} // namespace zerin
