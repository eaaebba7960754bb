/*
 * Converts twips to pixels and back through the widget's horizontal logical DPI: at 96 dpi, 1440
 * twips are 96 pixels.
 */
#include "Twips.h"

#include "TextUtil.h"

#include <QWidget>

namespace zerin {

int twips(const QWidget* widget, int value)
{
    return int(roundHalfEvenToInt(value * widget->logicalDpiX() / 1440.0));
}

int pixelsToTwips(const QWidget* widget, int pixels)
{
    return int(roundHalfEvenToInt(pixels * 1440.0 / widget->logicalDpiX()));
}

} // namespace zerin
