#pragma once

#include "LevelWindow.h"

namespace zerin {

// What BE 4 and BE 6 share beyond the level window: the generator named after
// the file object in the caption, an analysis list that stays when the idle
// window is left (and that a double click does not shorten), and panels that
// carry their own names.
class GeneratorLevelWindow : public LevelWindow
{
    Q_OBJECT

protected:
    GeneratorLevelWindow(LevelWindowConfig config, QString captionSuffix,
                         QWidget* parent = nullptr);

    QString captionFor(const std::optional<QString>& selectedText) const override;
    // As on every level, but the collected terms stay.
    void resetWhenIdle() override;

    // Gives the grey panels the names this level knows them by: the row of the
    // address combo, the analysis buttons, the run controls and the row of the
    // field's caption.
    void namePanels(const QString& addressRow, const QString& analysisButtons,
                    const QString& runControls, const QString& fieldCaption);

private:
    QString m_captionSuffix;
};

// The configuration BE 4 and BE 6 start from.
LevelWindowConfig generatorLevelConfig(int level, int restoredWidthTwips,
                                       const QString& ruleParagraph);

} // namespace zerin
