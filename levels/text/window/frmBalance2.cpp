/*
 * Builds the level 2 window from a default level configuration, then runs its load step.
 */
#include "frmBalance2.h"

namespace zerin {

frmBalance2::frmBalance2(QWidget* parent) : LevelWindow(LevelWindowConfig{}, parent)
{
    Form_Load();
}

} // namespace zerin
