#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

namespace zerin {

// Pictures of buttons that the platform's style has none fitting for, drawn
// by the program in full colour so that they look the same on every desktop
// and look disabled only when their button is (the icon greys them then).
enum class ToolPicture
{
    Print,      // a printer with a printed sheet
    Delete,     // a page crossed out in red
    DeleteDone, // a ticked page crossed out in red: the finished entries go
    Calendar,   // a calendar sheet: a date is chosen from it
};

// The picture in the sizes a toolbar or button asks for.
QIcon toolIcon(ToolPicture picture);
// One size of it.
QPixmap toolPixmap(ToolPicture picture, int size);

// Drawing on a 16 x 16 grid, for the program's other drawn pictures: their
// colours, a page (with text lines) in `r`, and a picture whole.
inline constexpr qreal kToolGrid = 16.0;
inline const QColor kToolOutline{0x4a, 0x52, 0x60};
inline const QColor kToolPaper{0xfc, 0xfc, 0xfc};
inline const QColor kToolRed{0xc8, 0x28, 0x28};
inline const QColor kToolBlue{0x2f, 0x6f, 0xc0};
inline const QColor kToolGreen{0x1e, 0x8c, 0x3a};

void drawToolPage(QPainter& p, const QRectF& r, bool lines = true);
void drawToolPicture(QPainter& p, ToolPicture picture);

} // namespace zerin
