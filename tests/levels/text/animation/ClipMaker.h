#pragma once

#include "AviWriter.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QtEndian>
#include <cstdlib>

namespace zerin::test {

// A clip of plain-coloured frames, one colour per frame, so that a test can
// tell the frames apart after the JPEG round trip.
inline QByteArray clipOfColours(const QList<QColor>& colours, QSize size = QSize(40, 30),
                                quint32 rate = 10, quint32 scale = 1)
{
    AviWriter writer(size, rate, scale);
    for (const QColor& colour : colours) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        writer.addFrame(image);
    }
    return writer.toByteArray();
}

// JPEG keeps a plain colour to within a few steps per channel.
inline bool looksLike(const QColor& seen, const QColor& expected)
{
    return std::abs(seen.red() - expected.red()) <= 12 &&
           std::abs(seen.green() - expected.green()) <= 12 &&
           std::abs(seen.blue() - expected.blue()) <= 12;
}

inline QColor centreOf(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

inline quint32 u32At(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

inline void setU32At(QByteArray& data, qsizetype at, quint32 value)
{
    qToLittleEndian(value, data.data() + at);
}

const QList<QColor> kFourColours = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 40, 220),
                                    QColor(230, 220, 30)};

} // namespace zerin::test
