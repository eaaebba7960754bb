#pragma once

#include "LevelWindow.h"

namespace zerin {

class CodeCreatorPanel;

// The level 7 window "BE 7": the level window running endless only, whose
// analysis list saves under "BE7 " and in upper case, with the code creator
// Picture100 below the balancing field and its "Reset" beside the analysis
// buttons. Any number of them can be open; each has its own lists, run and
// codes.
class frmBalance7 final : public LevelWindow
{
    Q_OBJECT

public:
    explicit frmBalance7(QWidget* parent = nullptr);

    CodeCreatorPanel* codeCreator() const { return m_codeCreator; }

    // Appends a text to the analysis list, one entry per line, long lines in
    // pieces of 255 characters.
    void TextMultiLineInAnalyse(const QString& strText);

    // ITextAddressTarget: the output chooser's "Quelle1" target.
    void setQuelle1(const QString& text) override;

private:
    void placeCodeCreator();
    void addResetButton();

    CodeCreatorPanel* m_codeCreator = nullptr;
};

} // namespace zerin
