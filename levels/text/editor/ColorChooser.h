#pragma once

#include <QtGlobal>
#include <optional>

class QWidget;

namespace zerin {

// The colour dialog, behind one small interface so tests can answer it.
// Colours are Long values in blue-green-red byte order.
class ColorChooser
{
public:
    virtual ~ColorChooser() = default;
    // The chosen colour; no value when the user cancels.
    virtual std::optional<qint32> chooseColor(QWidget* parent, qint32 initial) = 0;
};

// The chooser in use: the platform's colour dialog until another is installed.
ColorChooser& colorChooser();
// Installs a chooser (not owned); nullptr returns to the colour dialog.
void setColorChooser(ColorChooser* chooser);

} // namespace zerin
