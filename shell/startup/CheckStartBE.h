#pragma once

#include <QtGlobal>

namespace zerin {

// The level whose window opens at start-up: 1 to 7 as given, 0 for none. Any
// other value is not a level: "0" is written under "StartBE" and 0 returned. A
// failure to write is shown and gives 0.
qint32 CheckStartBE(qint32 level);

} // namespace zerin
