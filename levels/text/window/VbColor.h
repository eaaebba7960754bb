#pragma once

#include <QColor>
#include <QPalette>

namespace zerin {

// A colour as the program stores it (0x00BBGGRR), or a system colour
// (0x80000000 + index: 5 window background, 8 window text) taken from the
// palette.
inline QColor vbColor(qint32 value, const QPalette& palette)
{
    const quint32 v = quint32(value);
    if (v & 0x80000000u) {
        switch (v & 0xFFu) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(v & 0xFFu), int((v >> 8) & 0xFFu), int((v >> 16) & 0xFFu));
}

} // namespace zerin
