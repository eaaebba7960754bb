#include "ColorCode.h"

#include "BoxGeometry.h"

#include <array>
#include <cmath>
#include <limits>

namespace zerin::ostrapic {

namespace {

// The palette role that takes the place of each system colour index
// (0 scroll bar, 1 desktop, 2 active caption, ..., 15 button face,
// 21 3-D dark shadow, ..., 30 menu bar).
constexpr std::array<QPalette::ColorRole, 31> kSystemColorRoles = {
    QPalette::Button,          // 0 scroll bar
    QPalette::Dark,            // 1 desktop
    QPalette::Highlight,       // 2 active caption
    QPalette::Mid,             // 3 inactive caption
    QPalette::Window,          // 4 menu
    QPalette::Base,            // 5 window background
    QPalette::WindowText,      // 6 window frame
    QPalette::WindowText,      // 7 menu text
    QPalette::Text,            // 8 window text
    QPalette::HighlightedText, // 9 caption text
    QPalette::Button,          // 10 active border
    QPalette::Button,          // 11 inactive border
    QPalette::Dark,            // 12 application workspace
    QPalette::Highlight,       // 13 highlight
    QPalette::HighlightedText, // 14 highlighted text
    QPalette::Button,          // 15 button face
    QPalette::Dark,            // 16 button shadow
    QPalette::PlaceholderText, // 17 grey text
    QPalette::ButtonText,      // 18 button text
    QPalette::WindowText,      // 19 inactive caption text
    QPalette::Light,           // 20 button highlight
    QPalette::Shadow,          // 21 3-D dark shadow
    QPalette::Midlight,        // 22 3-D light
    QPalette::ToolTipText,     // 23 tooltip text
    QPalette::ToolTipBase,     // 24 tooltip background
    QPalette::Window,          // 25 (no colour of its own)
    QPalette::Link,            // 26 hot-tracked item
    QPalette::Highlight,       // 27 active caption gradient
    QPalette::Mid,             // 28 inactive caption gradient
    QPalette::Highlight,       // 29 menu highlight
    QPalette::Window,          // 30 menu bar
};

} // namespace

std::optional<qint32> colorCodeFromText(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

QString colorCodeToText(qint32 code)
{
    return QString::number(code);
}

std::optional<QColor> colorFromCode(qint32 code, const QPalette& palette)
{
    const quint32 bits = quint32(code);
    const quint32 kind = bits >> 24;
    if (kind == 0x00)
        return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    if (kind == 0x80 && (bits & 0x00FFFFFF) < kSystemColorRoles.size())
        return palette.color(QPalette::Active, kSystemColorRoles[bits & 0x00FFFFFF]);
    return std::nullopt;
}

} // namespace zerin::ostrapic
