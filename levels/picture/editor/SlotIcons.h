#pragma once

#include <QIcon>

namespace zerin {

// The 16 x 16 pictures of the slot buttons, drawn in code.
QIcon colorSlotIcon();   // two-pixel stripes: red, yellow, green, cyan, blue, magenta, red, yellow
QIcon pictureSlotIcon(); // a camera
QIcon favoritSlotIcon(); // a yellow folder with a blue star
QIcon deleteSlotIcon();  // a red diagonal cross

} // namespace zerin
