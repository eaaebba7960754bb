#include "frmConfigScrn.h"

namespace zerin {

// Placeholder until the dialog is built.
frmConfigScrn::frmConfigScrn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfigScrn"));
}

} // namespace zerin
