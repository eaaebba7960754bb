/*
 * Builds the level 7 window on LevelWindow. be7Config fixes the level's options before the base is
 * made. The constructor then sets up the code creator panel, the Reset button, Form_Load, the
 * digit-count choice and the panel's start state, in that order. All positions and sizes are given
 * in twips and turned into pixels through each widget's twips().
 */
#include "frmBalance7.h"

#include "AnalysisPanel.h"
#include "CodeCreator.h"
#include "CodeCreatorPanel.h"
#include "Twips.h"

#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

namespace zerin {

namespace {

// Only endless runs count, and analysis entries are named from "BE7 " in upper case. Edits are
// checked for blocking, and the buttons sit below the list. The extra rule text is two lines
// joined by CR LF.
LevelWindowConfig be7Config()
{
    LevelWindowConfig config;
    config.level = 7;
    config.countedModes = false;
    config.analysisOptions.defaultNamePrefix = QStringLiteral("BE7 ");
    config.analysisOptions.upperCaseTerms = true;
    config.analysisOptions.checkEditBlocked = true;
    config.analysisOptions.buttonsBelow = true;
    config.extraRulePart =
        QStringLiteral("DER CODE-CREATOR DER ZERIN BE7 BILDET AUS DEN QUELLEN 1, 2 UND 3\r\n"
                       "DIE CODES, DIE ALS DATEI_OBJEKTE IN DAS BALANCIERUNGS_FELD GELANGEN.");
    return config;
}

void place(QWidget* w, int left, int top, int width, int height)
{
    // Each of the four values is converted with the widget's own twips(), so left, top, width and
    // height share one scale.
    w->setGeometry(twips(w, left), twips(w, top), twips(w, width), twips(w, height));
}

} // namespace

frmBalance7::frmBalance7(QWidget* parent) : LevelWindow(be7Config(), parent)
{
    // placeCodeCreator sets m_codeCreator. The later calls here, and Reset's handler, use it, so
    // it must run first.
    placeCodeCreator();
    addResetButton();
    Form_Load();
    m_codeCreator->InitCodeStellen();
    m_codeCreator->startState();
}

void frmBalance7::placeCodeCreator()
{
    // The term list and the address tab side by side at the top, the run
    // panel and the field below them, the code creator at the foot.
    QSplitter* right = rightColumn();
    // The stretch factors set below go by index. They take this row at index 0 and the code
    // creator as the third widget, whose factor 0 keeps its size while the column grows.
    auto* topRow = new QSplitter(Qt::Horizontal, right);
    topRow->setObjectName(QStringLiteral("ActSizerTop"));
    topRow->setChildrenCollapsible(false);
    topRow->addWidget(lvwDateiBegriffe());
    topRow->addWidget(addressTabs());
    // Extra width is split 5 to 4 between the term list and the address tabs.
    topRow->setStretchFactor(0, 5);
    topRow->setStretchFactor(1, 4);
    right->insertWidget(0, topRow);

    m_codeCreator = new CodeCreatorPanel(right);
    m_codeCreator->setAnalysis(analysisPanel());
    m_codeCreator->setOpener(this);
    right->addWidget(m_codeCreator);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 1);
    right->setStretchFactor(2, 0);
}

void frmBalance7::addResetButton()
{
    // Picture2 below the analysis list: "<", ">" and "&Löschen" in the first
    // row, "&Speichern" and "Reset" in the second.
    QWidget* panel = analysisPanel()->buttonPanel();
    // Each entry is the object name, then left, top and width in twips; all rows share a height of
    // 330. A button that is not found is skipped.
    const std::tuple<const char*, int, int, int> places[] = {
        {"Command4", 90, 60, 420},
        {"Command6", 570, 60, 420},
        {"Command5", 1080, 60, 1140},
        {"Command9", 90, 450, 1140},
    };
    for (const auto& [name, left, top, width] : places) {
        if (auto* button = panel->findChild<QPushButton*>(QString::fromLatin1(name)))
            place(button, left, top, width, 330);
    }
    auto* reset = new QPushButton(QStringLiteral("Reset"), panel);
    reset->setObjectName(QStringLiteral("Command7"));
    reset->setToolTip(QStringLiteral("Code-Creator zurücksetzen"));
    place(reset, 1290, 450, 1140, 330);
    // This covers both rows. The second row ends at 450 + 330 = 780, and Reset's right edge is at
    // 1290 + 1140 = 2430.
    panel->setMinimumSize(twips(panel, 2500), twips(panel, 840));
    // Reset only forwards to the panel, which holds the codes.
    connect(reset, &QPushButton::clicked, this, [this] { m_codeCreator->Command7_Click(); });
}

void frmBalance7::TextMultiLineInAnalyse(const QString& strText)
{
    // CodeCreator does the splitting. Each piece becomes its own entry, in order.
    for (const QString& item : CodeCreator::TextMultiLineInAnalyse(strText))
        analysisPanel()->addEntry(item);
}

void frmBalance7::setQuelle1(const QString& text)
{
    // This goes through the panel's setter, so the computation runs only when the text differs.
    m_codeCreator->setQuelle1Text(text);
}

} // namespace zerin
