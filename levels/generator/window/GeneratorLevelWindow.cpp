/*
 * Sets up what the generator levels share. It builds a configuration in which a double click keeps
 * terms and which carries the level's rule paragraph. It gives a caption of the selection plus a
 * fixed suffix, an idle reset that goes straight to the frame, and a way to rename the grey panels
 * after their contents.
 */
#include "GeneratorLevelWindow.h"

#include "RunPanel.h"

#include <QLabel>

namespace zerin {

LevelWindowConfig generatorLevelConfig(int level, int restoredWidthTwips,
                                       const QString& ruleParagraph)
{
    LevelWindowConfig config;
    config.level = level;
    config.restoredWidthTwips = restoredWidthTwips;
    // A double click in the analysis list leaves the collected terms in place.
    config.analysisOptions.doubleClickRemoves = false;
    config.extraRulePart = ruleParagraph;
    return config;
}

GeneratorLevelWindow::GeneratorLevelWindow(LevelWindowConfig config, QString captionSuffix,
                                           QWidget* parent)
    : LevelWindow(std::move(config), parent), m_captionSuffix(std::move(captionSuffix))
{
}

QString GeneratorLevelWindow::captionFor(const std::optional<QString>& selectedText) const
{
    // With nothing selected, the caption is the level text alone. Selecting "X" gives the level
    // text, three blanks, "X" and then the suffix, for example "   Magnet-Feld-Generator".
    if (!selectedText)
        return levelText();
    return levelText() + QStringLiteral("   ") + *selectedText + m_captionSuffix;
}

void GeneratorLevelWindow::resetWhenIdle()
{
    // The frame's reset, without the text levels' emptying of the analysis list.
    LevelFrame::resetWhenIdle();
}

void GeneratorLevelWindow::namePanels(const QString& addressRow, const QString& analysisButtons,
                                      const QString& runControls, const QString& fieldCaption)
{
    // Found first, named after: the new names overlap the old ones.
    QWidget* patientRow = nullptr;
    // Each row is found through a label inside it. A missing label leaves that row unnamed, and
    // the other rows are still named.
    if (auto* label = findChild<QLabel*>(QStringLiteral("Label1")))
        patientRow = label->parentWidget();
    QWidget* buttons = analysisPanel() ? analysisPanel()->buttonPanel() : nullptr;
    QWidget* captionRow = nullptr;
    if (auto* caption = findChild<QLabel*>(QStringLiteral("labBalancierungsFeld")))
        captionRow = caption->parentWidget();
    if (patientRow)
        patientRow->setObjectName(addressRow);
    if (buttons)
        buttons->setObjectName(analysisButtons);
    // The run panel is renamed with no check, unlike the other three.
    runPanel()->setObjectName(runControls);
    if (captionRow)
        captionRow->setObjectName(fieldCaption);
}

} // namespace zerin
