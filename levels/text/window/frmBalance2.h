#pragma once

#include "LevelWindow.h"

namespace zerin {

// The level 2 window "BE 2": the level window in its plainest form. Any number
// of them can be open; each has its own lists, mode and run.
class frmBalance2 final : public LevelWindow
{
    Q_OBJECT

public:
    explicit frmBalance2(QWidget* parent = nullptr);
};

} // namespace zerin
