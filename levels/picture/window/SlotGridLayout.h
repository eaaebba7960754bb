#pragma once

#include <QRect>
#include <array>
#include <optional>

namespace zerin {

// Where the twelve boxes of a slot row stand inside their frame, in twips:
// two rows of six with gaps of 50, the first box where it stood and the
// lower row starting below it. The boxes fill the frame less 500 across and
// 400 down, each side rounded (single precision, halves to even). A frame
// 900 twips wide or narrower leaves the boxes where they are (no value).
// `current` gives the boxes' present places: box 1 keeps its left and top,
// box 7 its left, boxes 2 to 6 their tops.
std::optional<std::array<QRect, 12>> layoutSlotGrid(int frameWidth, int frameHeight,
                                                    const std::array<QRect, 12>& current);
// The same without the width test.
std::array<QRect, 12> placeSlotGrid(int frameWidth, int frameHeight,
                                    const std::array<QRect, 12>& current);

// The design places: box 1 at 120,210 and box 7 at 120 and the given top,
// the others in steps of the design width plus 50.
std::array<QRect, 12> designSlotGrid(int width, int height, int row2Top);

} // namespace zerin
