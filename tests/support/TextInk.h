#pragma once

// Where a text's ink stands in a picture of a control, to see whether a row,
// cell or label shows a text whole: the accents on capitals (Ä, Ö, Ü, É)
// reach above the ascent of most fonts, and a row cut at the font's height
// drops them.

#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

class QAbstractItemView;
class QModelIndex;

namespace zerin::test {

// The first and last row of pixels that hold ink: pixels that stand out from
// the picture's ground (its commonest colour) by more than a quarter of the
// strongest contrast in it. Both -1 in a picture without ink.
struct InkRows
{
    int top = -1;
    int bottom = -1;
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

InkRows inkRows(const QImage& picture);

// The first and last column of pixels that hold ink, each row against its own
// ground (its commonest colour), so that a ground that shades from top to
// bottom (a title bar's) is no ink. Both -1 in a picture without ink.
struct InkColumns
{
    int left = -1;
    int right = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

InkColumns inkColumns(const QImage& picture);

// The ground of each row of a picture, top to bottom: its commonest colour.
std::vector<QRgb> rowGrounds(const QImage& picture);

// The ink of one line of text drawn in `font`, black on white, with room to
// spare all round: how tall the text is when nothing cuts it.
InkRows unclippedInk(const QString& text, const QFont& font);

// The cell of an item view as it is drawn on the screen, its row scrolled
// into view.
QImage grabCell(QAbstractItemView* view, const QModelIndex& index);

} // namespace zerin::test
