#pragma once

#include <QDialog>

namespace zerin {

// The settings dialog "Optionen": serial port and its settings, start level,
// status-bar echo and BE 7's code digits.
class frmConfigScrn final : public QDialog
{
    Q_OBJECT

public:
    explicit frmConfigScrn(QWidget* parent = nullptr);
};

} // namespace zerin
