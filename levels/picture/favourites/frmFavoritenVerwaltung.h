#pragma once

#include "FavouriteStore.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolBar;
class QWidget;

namespace zerin {

namespace ostrapic {
class kovsImgBox;
}

class frmEditFavorit;

// A favourite as the manager hands it back to the picture-object editor.
struct FavouriteChoice
{
    QString wert;         // BildFarbName
    QString beschreibung; // BildFarbBeschreibung
    qint32 typ = 0;       // BildFarbTyp
};

// The favourites manager "Verwaltung der Favoriten": the stored favourites in
// two grids, picture files with a thumbnail on the tab "Bilder" and colours
// with a swatch on the tab "Farben"; the detail area shows one favourite, and
// "Übernehmen" hands the shown one back to the editor. Its toolbar adds, edits,
// deletes and moves favourites.
class frmFavoritenVerwaltung final : public QDialog
{
public:
    explicit frmFavoritenVerwaltung(QWidget* parent = nullptr);
    ~frmFavoritenVerwaltung() override;

    // Fills the grids, preselects the favourite equal to the slot's value,
    // shows the window modally and returns the choice; no value for a cancel
    // ("A&bbrechen", Escape, the close box, or a failure before the window
    // was shown).
    std::optional<FavouriteChoice> EditFavoriten(const QString& ModulName,
                                                 const QString& ModulBeschreibung, qint32 ModulTyp);

    // The steps of EditFavoriten before and after the modal show, for tests
    // that work in the open window: begin() fills and preselects (false after
    // a failure), choice() is the result once the window has closed.
    bool begin(const QString& ModulName, const QString& ModulBeschreibung, qint32 ModulTyp);
    std::optional<FavouriteChoice> choice() const;

    // The five operations of the toolbar and the keys.
    void NewFavorit();
    void EditFavoritEntry();
    void DeleteFavorit();
    void SortFavoritUp();
    void SortFavoritDown();

    // The row of the favourite that equals the slot value (-1: none), until
    // the first activation after the fill.
    qint32 wahlZeile() const { return m_lngWahlZeile; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    QTableWidget* makeGrid(const QString& name);
    void layoutGrid(QTableWidget* grid);

    bool OpenFavoritenRecordset();
    void ClearGrids();
    // Appends the favourites (all, or the one of `onlyId`) to the grids.
    void FillGrids(std::optional<qint32> onlyId);
    void appendRow(QTableWidget* grid, const FavouriteRow& row);
    // The Click handling: shows the favourite of the grid's current row in
    // the detail area. `quiet` holds back the image box's message about a
    // picture it cannot show and paints the box in the dark shadow instead.
    void gridClick(QTableWidget* grid, bool quiet = false);
    // The highlight moved (keys, or code outside the operations): the detail
    // area follows it.
    void highlightMoved(QTableWidget* grid, int row);
    // Leaves no row highlighted in either grid.
    void clearHighlights();
    // The highlighted row of the shown grid, -1 for none.
    int highlightedRow() const;
    const FavouriteRow* favourite(qint32 id) const;
    QTableWidget* shownGrid() const;
    QTableWidget* gridOfType(qint32 type) const;
    void SSAuswahl_Click();
    void tabFlip();
    void setTab(int index);
    void showInBox(qint32 type, const QString& value);
    void cmdOk_Click();
    void cmdCancel_Click();
    void runKey(const QString& key);
    void moveFavourite(int step);

    QToolBar* m_toolbar = nullptr;
    QHash<QString, QAction*> m_keys;
    QTabWidget* m_SSAuswahl = nullptr;
    QTableWidget* m_flgBilder = nullptr;
    QTableWidget* m_flgFarben = nullptr;
    QWidget* m_picResize = nullptr;
    ostrapic::kovsImgBox* m_box = nullptr;
    QLineEdit* m_txtBildName = nullptr;
    QTextEdit* m_txtBildBeschreibung = nullptr;
    QLineEdit* m_txtFavoritID = nullptr;
    QLabel* m_lblBildTyp = nullptr;
    QWidget* m_cmdOk = nullptr;
    QWidget* m_cmdCancel = nullptr;

    QString m_strWert;
    QString m_strBeschreibung;
    qint32 m_lngTyp = 0;
    bool m_blnCancel = true;
    std::optional<QVector<FavouriteRow>> m_rsFavoriten;
    qint32 m_lngWahlZeile = 0;
    bool m_blnTabSperre = false;
    // True while the code places rows itself and shows what it means to show.
    bool m_rowsByCode = false;
    // True from a mouse press in a grid to its release: the detail follows at
    // the release.
    bool m_mouseHeld = false;
};

} // namespace zerin
