#pragma once

#include "LevelWindow.h"

namespace zerin {

// The level 5 window "BE 5": the level window over BE 5's own file objects (at
// most five of them), without address combo, analysis list and run modes. Its
// one way of running shows all terms of the selected object, one a line, until
// it is stopped. Any number of them can be open.
class frmBalance5 final : public LevelWindow
{
    Q_OBJECT

public:
    explicit frmBalance5(QWidget* parent = nullptr);

    // LevelWindow
    void init_send() override;
    // Refused, after CountBE5Dateien's message, while five BE 5 objects exist.
    void NewDatei() override;

protected:
    QString captionFor(const std::optional<QString>& selectedText) const override;
    // A selection leaves the one way of running as it is: there are no run
    // modes to return to.
    void chooseEndless() override {}
};

} // namespace zerin
