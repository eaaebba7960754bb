#pragma once

// What the makers of the shipped clips share: colour and glow helpers and the
// writing of one looping clip.

#include "AviWriter.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace zerin::clips {

inline QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

// A soft light: `core` in the middle, turning into `halo` at `haloStop` of the
// radius and fading out at its edge.
inline void glowAt(QPainter& p, const QPointF& centre, qreal radius, const QColor& core,
                   const QColor& halo, qreal haloStop)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, core);
    g.setColorAt(haloStop, halo);
    g.setColorAt(1.0, withAlpha(halo, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// Writes `frames` frames of `frame(t)`, t from 0 up to 1 (excluded), at ten
// frames a second into folder/name; says on stderr what failed.
inline bool writeClip(const QDir& folder, const char* name, QSize size, int frames, int quality,
                      const std::function<QImage(qreal)>& frame)
{
    zerin::AviWriter writer(size, 10, 1, quality);
    for (int i = 0; i < frames; ++i) {
        if (!writer.addFrame(frame(qreal(i) / frames))) {
            std::fprintf(stderr, "cannot encode a frame of %s\n", name);
            return false;
        }
    }
    const QString path = folder.filePath(QString::fromUtf8(name));
    if (!writer.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace zerin::clips
