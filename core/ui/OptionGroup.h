#pragma once

#include <QList>

class QAbstractButton;

namespace zerin {

// Options of which one is chosen, as the keyboard meets them on the platform
// the program comes from: Tab and Shift+Tab enter the group at the chosen
// option, also when the program made the choice, and the arrow keys choose as
// they move, Right and Down to the next option, Left and Up to the one
// before, in the order given, round from the last to the first. (Qt's own
// exclusive options enter an untouched group at its first or last option,
// let the arrows choose only from a chosen option, and move only towards an
// option that lies in the arrow's direction.)
void keyboardChoosesIn(const QList<QAbstractButton*>& options);

} // namespace zerin
