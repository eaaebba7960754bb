#pragma once

#include <QIcon>

namespace zerin {

// The status icons of the recurring timer lists (imlTimer2), 16 x 16 pixels,
// a filled disc on a transparent ground: 1 due now bright green, 2 finished
// red, 3 waiting yellow. Any other status has no icon.
QIcon statusIcon(int status);

} // namespace zerin
