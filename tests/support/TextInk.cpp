/*
 * Finds where ink sits in pictures of widgets. A pixel counts as ink when it differs from its
 * ground colour by more than a quarter of the largest such difference in the picture. Rows are
 * measured against one ground for the whole picture, and columns against each row's own ground
 * from rowGrounds. unclippedInk draws a text on a roomy canvas to give the height it should have,
 * and grabCell captures a view's cell as drawn so the two can be compared.
 */
#include "TextInk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace zerin::test {

namespace {

// The difference of two colours is their largest channel gap, with alpha ignored: (200,10,10)
// against white is max(55,245,245) = 245.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Returns the most frequent pixel value. On a tie, the value QHash visits first wins. An empty
// picture gives 0.
QRgb commonestColour(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    return ground;
}

} // namespace

InkRows inkRows(const QImage& picture)
{
    // Converting to RGB32 makes pixel() return comparable opaque colours whatever the source
    // format was.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = commonestColour(image);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, distance(image.pixel(x, y), ground));
    }
    InkRows rows;
    // A picture of one colour has nothing that stands out, so both rows stay -1.
    if (strongest == 0)
        return rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // This is the quarter rule without a division: with strongest 240, a pixel needs a
            // distance above 60, and a distance of exactly 60 still counts as ground.
            if (4 * distance(image.pixel(x, y), ground) > strongest) {
                if (rows.top < 0)
                    rows.top = y;
                rows.bottom = y;
                // One ink pixel settles the row, so the rest of that row is skipped.
                break;
            }
        }
    }
    return rows;
}

std::vector<QRgb> rowGrounds(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> grounds;
    for (int y = 0; y < image.height(); ++y)
        grounds.push_back(commonestColour(image.copy(0, y, image.width(), 1)));
    return grounds;
}

InkColumns inkColumns(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> grounds = rowGrounds(image);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, distance(image.pixel(x, y), grounds[size_t(y)]));
    }
    InkColumns columns;
    if (strongest == 0)
        return columns;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // This is the same quarter rule as in inkRows, but measured against this row's ground.
            if (4 * distance(image.pixel(x, y), grounds[size_t(y)]) <= strongest)
                continue;
            // No row is cut short, because the leftmost and the rightmost ink can lie in different
            // rows.
            if (columns.left < 0 || x < columns.left)
                columns.left = x;
            columns.right = std::max(columns.right, x);
        }
    }
    return columns;
}

InkRows unclippedInk(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int line = metrics.height();
    // The width is the text's advance plus one line height on each side, and the height is four
    // line heights. With a 20-pixel line and 100-pixel text, this gives a 140 by 80 picture with
    // the baseline at y 40, so neither accents nor descenders reach an edge.
    QImage image(metrics.horizontalAdvance(text) + 2 * line, 4 * line, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(line, 2 * line, text);
    // Painting is ended before the image is read.
    painter.end();
    return inkRows(image);
}

QImage grabCell(QAbstractItemView* view, const QModelIndex& index)
{
    // Only up or down: a cell wider than the view would scroll it sideways.
    const QRect at = view->visualRect(index);
    // The view is scrolled only when the cell reaches above or below the viewport.
    if (at.top() < 0 || at.bottom() >= view->viewport()->height()) {
        view->scrollTo(index);
        // This lets the view repaint at its new position before the grab.
        QApplication::processEvents();
    }
    // The rectangle is asked for again, because scrolling moved it.
    return view->viewport()->grab(view->visualRect(index)).toImage();
}

} // namespace zerin::test
