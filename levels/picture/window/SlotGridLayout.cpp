/*
 * Computes where the twelve boxes of a slot row stand, in twips. placeSlotGrid sizes and spaces
 * the boxes from the frame and the current places, layoutSlotGrid adds the width test, and
 * designSlotGrid builds the fixed starting places.
 */
#include "SlotGridLayout.h"

#include "TextUtil.h"

namespace zerin {

namespace {

constexpr int kGap = 50;

// Halves go to even: 2.5 gives 2, 3.5 gives 4.
int roundSingle(float value)
{
    return int(roundHalfEvenToInt(double(value)));
}

} // namespace

std::optional<std::array<QRect, 12>> layoutSlotGrid(int frameWidth, int frameHeight,
                                                    const std::array<QRect, 12>& current)
{
    if (frameWidth <= 900)
        return std::nullopt;
    return placeSlotGrid(frameWidth, frameHeight, current);
}

std::array<QRect, 12> placeSlotGrid(int frameWidth, int frameHeight,
                                    const std::array<QRect, 12>& current)
{
    // A frame 3500 by 2800 gives boxes (3500-500)/6 = 500 wide and (2800-400)/2 = 1200 high.
    const int w = roundSingle(float(frameWidth - 500) / 6.0f);
    const int h = roundSingle(float(frameHeight - 400) / 2.0f);
    std::array<QRect, 12> boxes = current;
    for (QRect& box : boxes)
        box.setSize(QSize(w, h));
    for (int row = 0; row < 2; ++row) {
        // Boxes 1 and 7 keep their lefts, and each later box stands w + 50 right of the one before
        // it: with box 1 at 120 and w 500, box 2 is at 670.
        for (int i = row * 6 + 1; i < row * 6 + 6; ++i)
            boxes[size_t(i)].moveLeft(boxes[size_t(i - 1)].left() + w + kGap);
    }
    // The lower row follows box 1's top, not its own present tops.
    const int lowerTop = boxes[0].top() + h + kGap;
    for (size_t i = 6; i < 12; ++i)
        boxes[i].moveTop(lowerTop);
    return boxes;
}

std::array<QRect, 12> designSlotGrid(int width, int height, int row2Top)
{
    std::array<QRect, 12> boxes;
    for (int i = 0; i < 12; ++i)
        boxes[size_t(i)] =
            QRect(120 + (i % 6) * (width + kGap), i < 6 ? 210 : row2Top, width, height);
    return boxes;
}

} // namespace zerin
