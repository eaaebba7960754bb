/*
 * Lets the user pick, add, edit, delete and reorder stored favourites (pictures on one tab,
 * colours on the other) and hand one back as the value of a slot. EditFavoriten runs the flow:
 * begin reads every favourite from FavouriteStore into m_rsFavoriten, fills the two grids and
 * preselects the row matching the slot value; exec runs the dialog; choice returns the values left
 * in the detail area by OK or a double-click. A row becoming current drives gridClick, which
 * copies the stored favourite into the preview box and the detail fields. Code that moves rows
 * itself sets m_rowsByCode, which makes highlightMoved ignore the resulting signals. Add and edit
 * go through frmEditFavorit, and the grids are rebuilt or patched after each store call.
 */
#include "frmFavoritenVerwaltung.h"

#include "ColorCode.h"
#include "DialogFrame.h"
#include "FavouriteThumbnail.h"
#include "PictureSlots.h"
#include "Prompt.h"
#include "Reporter.h"
#include "TextUtil.h"
#include "ToolPictures.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "frmEditFavorit.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace zerin {

namespace {

// The window's own back colour, the system colour button face, as the image box
// takes colours.
const QString kButtonFace = QStringLiteral("-2147483633");

// Column layout shared by both grids. Column 0 only keeps the current cell, id, value and sort
// number ride along hidden, and picture and description are what the user sees.
enum Column
{
    kColParking = 0,
    kColId = 1,
    kColValue = 2,
    kColSort = 3,
    kColPicture = 4,
    kColDescription = 5,
    kColumnCount = 6
};

// The picture column shows the favourite itself, its thumbnail or its colour
// swatch, also in the highlighted row: the highlight frames the cell instead
// of covering it.
class PictureCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the cell as if unselected, so the thumbnail or swatch stays visible, then draws a
    // 3-pixel rectangle in the highlight colour. It uses the active or inactive colour group
    // depending on whether the window is active.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem unselected(option);
        unselected.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, unselected, index);
        if (!option.state.testFlag(QStyle::State_Selected))
            return;
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        const int width = 3;
        painter->save();
        painter->setPen(QPen(option.palette.brush(group, QPalette::Highlight), width));
        painter->setBrush(Qt::NoBrush);
        // Inset by 1 at the top left and 2 at the bottom right so the 3-pixel pen stays inside the
        // cell.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

// Parses a cell or field text with vbVal and narrows the result to qint32; ids, types and sort
// numbers are all read this way.
qint32 numberOf(const QString& text)
{
    return qint32(vbVal(text));
}

// Returns an empty string for a cell that has no item, so callers need no null check.
QString cellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Holds back the image box's report of a picture it cannot show for as long
// as it lives, and tells whether one came.
class HeldBackBoxReport
{
public:
    // Installs a reporter that only records that a report came, and keeps the one it replaced.
    HeldBackBoxReport()
        : m_previous(
              ostrapic::setReporter([this](const QString&, const QString&) { m_reported = true; }))
    {
    }
    // Puts the previous reporter back, so the hold lasts exactly as long as this object's scope.
    ~HeldBackBoxReport() { ostrapic::setReporter(std::move(m_previous)); }
    // Copying is deleted because the installed lambda captures this; a copy would leave the
    // reporter pointing at a destroyed object.
    HeldBackBoxReport(const HeldBackBoxReport&) = delete;
    HeldBackBoxReport& operator=(const HeldBackBoxReport&) = delete;

    bool reported() const { return m_reported; }

private:
    bool m_reported = false;
    ostrapic::Reporter m_previous;
};

} // namespace

// Builds the widgets at positions given in twips, then applies the grid layout. Filling happens
// later, in begin.
frmFavoritenVerwaltung::frmFavoritenVerwaltung(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFavoritenVerwaltung"));
    registerWindow(this, QStringLiteral("frmFavoritenVerwaltung"));
    const WaitCursor wait;
    setWindowTitle(QStringLiteral("Verwaltung der Favoriten"));
    setDialogFrame(this, DialogBorder::Sizable);
    setSizeGripEnabled(true);

    // Converts a twips rectangle into pixel geometry relative to the widget's parent.
    auto place = [this](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips(this, left), twips(this, top), twips(this, width),
                       twips(this, height));
    };

    buildToolbar();

    m_SSAuswahl = new QTabWidget(this);
    m_SSAuswahl->setObjectName(QStringLiteral("SSAuswahl"));
    place(m_SSAuswahl, 60, 450, 8565, 3375);
    m_flgBilder = makeGrid(QStringLiteral("flgBilder"));
    m_flgFarben = makeGrid(QStringLiteral("flgFarben"));
    // Each grid sits in its own tab page with a 60-twip margin. Tab 0 holds pictures and tab 1
    // colours, and shownGrid and setTab rely on that order.
    for (auto [grid, caption] : {std::pair{m_flgBilder, QStringLiteral("Bilder")},
                                 std::pair{m_flgFarben, QStringLiteral("Farben")}}) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(twips(this, 60), twips(this, 60), twips(this, 60),
                                   twips(this, 60));
        layout->addWidget(grid);
        m_SSAuswahl->addTab(page, caption);
    }
    connect(m_SSAuswahl, &QTabWidget::currentChanged, this, [this] { SSAuswahl_Click(); });

    // The detail panel holds the preview, the value and description fields and the two buttons.
    // resizeEvent keeps it pinned to the window's foot.
    m_picResize = new QWidget(this);
    m_picResize->setObjectName(QStringLiteral("picResize"));
    place(m_picResize, 0, 3825, 8610, 2940);
    auto placeIn = [this](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips(this, left), twips(this, top), twips(this, width),
                       twips(this, height));
    };

    m_box = new ostrapic::kovsImgBox(m_picResize);
    m_box->setObjectName(QStringLiteral("DATEI_BILD_OBJEKT_1"));
    placeIn(m_box, 90, 45, 2355, 2295);

    QPalette menuColour = palette();
    menuColour.setColor(QPalette::Base, palette().color(QPalette::Window));
    m_txtBildName = new QLineEdit(m_picResize);
    m_txtBildName->setObjectName(QStringLiteral("txtBildName"));
    m_txtBildName->setReadOnly(true);
    m_txtBildName->setPalette(menuColour);
    placeIn(m_txtBildName, 2550, 60, 5985, 285);

    m_txtBildBeschreibung = new QTextEdit(m_picResize);
    m_txtBildBeschreibung->setObjectName(QStringLiteral("txtBildBeschreibung"));
    m_txtBildBeschreibung->setReadOnly(true);
    m_txtBildBeschreibung->setAcceptRichText(false);
    m_txtBildBeschreibung->setPalette(menuColour);
    m_txtBildBeschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeIn(m_txtBildBeschreibung, 2550, 375, 5985, 1950);

    // Hidden field holding the id of the favourite the detail area shows. EditFavoritEntry reads
    // it, and 0 or empty text means nothing is chosen.
    m_txtFavoritID = new QLineEdit(m_picResize);
    m_txtFavoritID->setObjectName(QStringLiteral("txtFavoritID"));
    m_txtFavoritID->setReadOnly(true);
    m_txtFavoritID->setAlignment(Qt::AlignRight);
    m_txtFavoritID->setVisible(false);
    placeIn(m_txtFavoritID, 3240, 15, 420, 285);

    // Hidden label holding the type of the shown favourite. cmdOk_Click and EditFavoritEntry read
    // it back as a number.
    m_lblBildTyp = new QLabel(m_picResize);
    m_lblBildTyp->setObjectName(QStringLiteral("lblBildTyp"));
    m_lblBildTyp->setVisible(false);
    placeIn(m_lblBildTyp, 3420, 2460, 735, 285);

    // Default button, so Enter takes the detail area's values as the choice.
    auto* ok = new QPushButton(QStringLiteral("Übernehmen"), m_picResize);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    placeIn(ok, 5445, 2460, 1515, 345);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    m_cmdOk = ok;

    auto* cancel = new QPushButton(QStringLiteral("A&bbrechen"), m_picResize);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Not auto-default, so focus on Cancel never makes Enter cancel.
    cancel->setAutoDefault(false);
    placeIn(cancel, 7065, 2460, 1515, 345);
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    m_cmdCancel = cancel;

    resize(twips(this, 8595), twips(this, 6750));

    // Load.
    m_box->putBorder(1);
    m_SSAuswahl->setCurrentIndex(0);
    layoutGrid(m_flgBilder);
    layoutGrid(m_flgFarben);
}

frmFavoritenVerwaltung::~frmFavoritenVerwaltung() = default;

// Creates one toolbar button per key. Every button calls runKey with its key, and m_keys maps each
// key to its toolbar entry.
void frmFavoritenVerwaltung::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setGeometry(0, 0, twips(this, 8595), twips(this, 420));
    m_toolbar->setIconSize(QSize(16, 16));
    const auto standard = [this](QStyle::StandardPixmap picture) {
        return style()->standardIcon(picture);
    };
    struct Tool
    {
        const char* key;
        const char* tip;
        QIcon icon;
    };
    const Tool tools[] = {
        {"newFavorit", "Neuen Favorit erzeugen", standard(QStyle::SP_FileIcon)},
        {"editFavorit", "Favorit bearbeiten", standard(QStyle::SP_FileDialogDetailedView)},
        {"deleteFavorit", "Favorit löschen", toolIcon(ToolPicture::Delete)},
        {"sortup", "", standard(QStyle::SP_ArrowUp)},
        {"sortdown", "", standard(QStyle::SP_ArrowDown)},
    };
    for (const Tool& tool : tools) {
        const QString key = QString::fromLatin1(tool.key);
        m_keys.insert(key, addToolbarKey(m_toolbar, key, tool.icon, QString(),
                                         QString::fromUtf8(tool.tip),
                                         [this](const QString& k) { runKey(k); }));
    }
}

// Dispatches a toolbar key to its operation. An unknown key does nothing.
void frmFavoritenVerwaltung::runKey(const QString& key)
{
    if (key == QLatin1String("newFavorit"))
        NewFavorit();
    else if (key == QLatin1String("editFavorit"))
        EditFavoritEntry();
    else if (key == QLatin1String("deleteFavorit"))
        DeleteFavorit();
    else if (key == QLatin1String("sortup"))
        SortFavoritUp();
    else if (key == QLatin1String("sortdown"))
        SortFavoritDown();
}

// Creates an empty, read-only, single-row-selection grid. The event filters are installed on both
// the viewport (mouse) and the grid itself (keys), since eventFilter tells them apart.
QTableWidget* frmFavoritenVerwaltung::makeGrid(const QString& name)
{
    auto* grid = new QTableWidget(0, kColumnCount);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    // The description takes the rest of the row: no sideways scrolling.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(true);
    grid->setItemDelegateForColumn(kColPicture, new PictureCellDelegate(grid));
    grid->viewport()->installEventFilter(this);
    grid->installEventFilter(this);
    // The grids park their current column in column 0.
    connect(grid, &QTableWidget::currentCellChanged, this, [grid](int row, int column) {
        if (row >= 0 && column != kColParking) {
            const QSignalBlocker block(grid);
            grid->setCurrentCell(row, kColParking);
        }
    });
    // Row changes, not cell changes, drive the detail area through highlightMoved.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, grid](const QModelIndex& current) { highlightMoved(grid, current.row()); });
    return grid;
}

// Sizes the columns and rows. It is called once the grids are placed, because the description
// width is the grid width minus 1500 twips, floored at 0.
void frmFavoritenVerwaltung::layoutGrid(QTableWidget* grid)
{
    QPalette p = grid->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    grid->setPalette(p);
    grid->setColumnCount(kColumnCount);
    grid->setColumnWidth(kColParking, twips(this, 200));
    for (int c : {kColId, kColValue, kColSort})
        grid->setColumnHidden(c, true);
    grid->setColumnWidth(kColPicture, twips(this, kThumbnailCellWidthTwips));
    grid->setColumnWidth(kColDescription, std::max(0, grid->width() - twips(this, 1500)));
    grid->verticalHeader()->setMinimumSectionSize(twips(this, 800));
    grid->verticalHeader()->setDefaultSectionSize(twips(this, 800));
    grid->setIconSize(
        QSize(twips(this, kThumbnailCellWidthTwips), twips(this, kThumbnailCellHeightTwips)));
}

// Modal entry point. Returns nothing when the favourites cannot be read or the user cancels;
// otherwise it returns the chosen value, description and type.
std::optional<FavouriteChoice>
frmFavoritenVerwaltung::EditFavoriten(const QString& ModulName, const QString& ModulBeschreibung,
                                      qint32 ModulTyp)
{
    if (!begin(ModulName, ModulBeschreibung, ModulTyp))
        return std::nullopt;
    exec();
    return choice();
}

// Prepares the dialog for a slot holding ModulName and ModulTyp: it loads and fills the grids,
// then either selects the matching favourite or shows the slot's own value. It returns false only
// when the store cannot be read.
bool frmFavoritenVerwaltung::begin(const QString& ModulName, const QString& ModulBeschreibung,
                                   qint32 ModulTyp)
{
    m_strWert = ModulName;
    m_strBeschreibung = ModulBeschreibung;
    m_lngTyp = ModulTyp;
    // Only "Übernehmen" and a double-click take a favourite; every other way
    // out is a cancel.
    m_blnCancel = true;
    if (!OpenFavoritenRecordset())
        return false;
    ClearGrids();
    FillGrids(std::nullopt);

    // The rows are placed here, and the detail area is filled here.
    const QScopedValueRollback byCode(m_rowsByCode, true);
    // m_lngWahlZeile is -1 when no listed favourite matches the slot value, so the detail area
    // shows the raw slot value instead of a row.
    if (m_lngWahlZeile == -1) {
        if (m_lngTyp == kFavouritePicture) {
            setTab(0);
            m_box->putBackGroundColor(kButtonFace);
            // A picture file that is not found leaves the preview on the missing-picture colour
            // rather than a stale image.
            if (checkPictureFile(m_strWert) == PictureFileCheck::Found)
                m_box->putPicturePath(m_strWert);
            else
                m_box->putBackGroundColor(QString::fromLatin1(kMissingPictureColour));
            m_box->Show_Image();
            m_txtBildBeschreibung->setPlainText(m_strBeschreibung);
            m_txtBildName->setText(m_strWert);
            m_lblBildTyp->setText(QString::number(m_lngTyp));
        } else if (m_lngTyp == kFavouriteColour) {
            setTab(1);
            m_box->putBackGroundColor(m_strWert);
            m_box->putPicturePath(QString());
            m_box->Show_Image();
            m_txtBildBeschreibung->setPlainText(m_strBeschreibung);
            m_txtBildName->setText(m_strWert);
            m_lblBildTyp->setText(QString::number(m_lngTyp));
        } else {
            m_box->putBackGroundColor(QString());
            m_box->putPicturePath(QString());
            m_box->Show_Image();
            m_txtBildBeschreibung->clear();
            m_txtBildName->clear();
            m_lblBildTyp->clear();
            setTab(0);
        }
        m_txtFavoritID->clear();
        // The detail area shows the slot's own value, so no favourite is
        // highlighted: keys and Delete start from nothing.
        clearHighlights();
    } else if (m_lngTyp == kFavouritePicture) {
        setTab(0);
        if (m_flgBilder->rowCount() > 0)
            m_flgBilder->setCurrentCell(m_lngWahlZeile, kColParking);
        gridClick(m_flgBilder);
    } else {
        setTab(1);
        m_flgFarben->setCurrentCell(m_lngWahlZeile, kColParking);
        gridClick(m_flgFarben);
    }
    return true;
}

// Empty after a cancel, and also when the window was closed any way other than OK or a
// double-click, since begin preset m_blnCancel.
std::optional<FavouriteChoice> frmFavoritenVerwaltung::choice() const
{
    if (m_blnCancel)
        return std::nullopt;
    return FavouriteChoice{m_strWert, m_strBeschreibung, m_lngTyp};
}

// Replaces m_rsFavoriten with a fresh read. A failed read leaves no recordset and returns false.
// An empty result also leaves no recordset but returns true, so later callers try reading again.
// Pointers from favourite() do not survive this call.
bool frmFavoritenVerwaltung::OpenFavoritenRecordset()
{
    std::optional<QVector<FavouriteRow>> rows = FavouriteStore::readAll();
    if (!rows) {
        m_rsFavoriten.reset();
        return false;
    }
    if (rows->isEmpty())
        m_rsFavoriten.reset();
    else
        m_rsFavoriten = std::move(rows);
    return true;
}

// Empties both grids with m_rowsByCode set, so the row changes this causes do not refresh the
// detail area.
void frmFavoritenVerwaltung::ClearGrids()
{
    const QScopedValueRollback byCode(m_rowsByCode, true);
    m_flgBilder->clearContents();
    m_flgBilder->setRowCount(0);
    m_flgFarben->clearContents();
    m_flgFarben->setRowCount(0);
}

// Appends favourites to their grids in recordset order: all of them, or only the one with id
// onlyId. It records in m_lngWahlZeile the row of the last favourite whose trimmed value equals
// the trimmed slot value. Callers clear the grids first for a full refill.
void frmFavoritenVerwaltung::FillGrids(std::optional<qint32> onlyId)
{
    m_lngWahlZeile = -1;
    const WaitCursor wait;
    const QScopedValueRollback byCode(m_rowsByCode, true);
    if (!m_rsFavoriten)
        OpenFavoritenRecordset();
    if (!m_rsFavoriten)
        return;
    const QString wanted = vbTrim(m_strWert);
    for (const FavouriteRow& row : std::as_const(*m_rsFavoriten)) {
        if (onlyId && row.id != *onlyId)
            continue;
        // A favourite whose type is neither picture nor colour is reported once per row and
        // skipped.
        QTableWidget* grid = gridOfType(row.type);
        if (!grid) {
            MsgBox(QStringLiteral("Ungültiger Eintrag in der Tabelle Favoriten!"), MsgButtons::OK,
                   MsgIcon::Exclamation);
            continue;
        }
        appendRow(grid, row);
        // The last favourite equal to the slot value wins, letter case counting.
        if (vbTrim(row.value) == wanted)
            m_lngWahlZeile = grid->rowCount() - 1;
    }
}

// Adds one row at the end of the grid and leaves it current. The hidden columns carry id, value
// and sort text so later operations can read them from the row.
void frmFavoritenVerwaltung::appendRow(QTableWidget* grid, const FavouriteRow& row)
{
    const int r = grid->rowCount();
    grid->setRowCount(r + 1);
    grid->setCurrentCell(r, kColParking);
    grid->setItem(r, kColParking, new QTableWidgetItem);
    grid->setItem(r, kColId, new QTableWidgetItem(QString::number(row.id)));
    grid->setItem(r, kColValue, new QTableWidgetItem(row.value));
    grid->setItem(r, kColSort, new QTableWidgetItem(row.sortText));

    auto* picture = new QTableWidgetItem;
    const QPalette& p = palette();
    if (row.type == kFavouritePicture) {
        // The thumbnail is only attempted for a non-blank value whose file is found.
        std::optional<FavouriteThumbnail> thumbnail;
        if (!vbTrim(row.value).isEmpty() && checkPictureFile(row.value) == PictureFileCheck::Found)
            thumbnail = makeFavouriteThumbnail(row.value, p.color(QPalette::Window));
        // A missing, blank or unreadable picture gets the dark shadow, and the
        // fill goes on.
        if (thumbnail)
            picture->setData(Qt::DecorationRole, QPixmap::fromImage(thumbnail->cell));
        else
            picture->setBackground(p.color(QPalette::Shadow));
    } else {
        // Black is drawn as the colour 1, next to black.
        qint32 code = qint32(vbVal(row.value));
        // For example, a value of "0" is drawn with code 1. A code that colorFromCode cannot map
        // leaves the cell without a background.
        if (code == 0)
            code = 1;
        if (const std::optional<QColor> colour = ostrapic::colorFromCode(code, p))
            picture->setBackground(*colour);
    }
    grid->setItem(r, kColPicture, picture);

    auto* description = new QTableWidgetItem(row.description);
    description->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setItem(r, kColDescription, description);
    // Rows are at least 800 twips high, enough for the thumbnail.
    grid->setRowHeight(r, std::max(grid->rowHeight(r), twips(this, 800)));
    grid->setCurrentCell(r, kColParking);
}

// Linear search of the loaded favourites by id. It returns null when nothing is loaded or the id
// is absent. The pointer refers into m_rsFavoriten and is only valid until the next reload.
const FavouriteRow* frmFavoritenVerwaltung::favourite(qint32 id) const
{
    if (!m_rsFavoriten)
        return nullptr;
    for (const FavouriteRow& row : *m_rsFavoriten) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// Shows in the detail area the stored favourite whose id is in the grid's current row, reading
// value and description from the recordset, not from the cells. An empty grid, no current row or
// an unknown id leaves the detail area unchanged. With quiet, a picture the box cannot show raises
// no message.
void frmFavoritenVerwaltung::gridClick(QTableWidget* grid, bool quiet)
{
    if (!m_rsFavoriten)
        OpenFavoritenRecordset();
    if (!m_rsFavoriten)
        return;
    const int r = grid->currentRow();
    // An empty grid or no current row looks up id 0.
    const qint32 id = grid->rowCount() > 0 && r >= 0 ? numberOf(cellText(grid, r, kColId)) : 0;
    const FavouriteRow* row = favourite(id);
    if (!row)
        return;
    m_txtBildBeschreibung->setPlainText(row->description);
    if (grid == m_flgBilder) {
        m_box->putBackGroundColor(kButtonFace);
        m_box->putPicturePath(row->value);
    } else {
        m_box->putBackGroundColor(row->value);
        m_box->putPicturePath(QString());
    }
    if (quiet) {
        const HeldBackBoxReport held;
        m_box->Show_Image();
        // The dark shadow marks a picture that cannot be shown, as in the grid.
        if (held.reported())
            m_box->putBackGroundColor(QString::fromLatin1(kMissingPictureColour));
    } else {
        m_box->Show_Image();
    }
    m_txtBildName->setText(row->value);
    m_txtFavoritID->setText(QString::number(id));
    m_lblBildTyp->setText(QString::number(row->type));
}

// Reacts to the current row changing in a grid. It selects that row if needed and refreshes the
// detail area quietly. Changes made by code, changes while a mouse button is held, and changes in
// the hidden tab's grid are ignored.
void frmFavoritenVerwaltung::highlightMoved(QTableWidget* grid, int row)
{
    // A drag shows its row at the release; the operations show their own.
    if (m_rowsByCode || m_mouseHeld || row < 0 || grid != shownGrid())
        return;
    // The row that became current is the highlighted one.
    if (!grid->selectionModel()->isSelected(grid->model()->index(row, kColParking))) {
        // Selecting the row moves the selection again; the flag keeps that from coming back here.
        const QScopedValueRollback byCode(m_rowsByCode, true);
        grid->selectRow(row);
    }
    // Moving through the list brings no message per picture that cannot be
    // shown.
    gridClick(grid, true);
}

// Clears selection and current index in both grids, so highlightedRow returns -1 until the user
// picks a row.
void frmFavoritenVerwaltung::clearHighlights()
{
    const QScopedValueRollback byCode(m_rowsByCode, true);
    for (QTableWidget* grid : {m_flgBilder, m_flgFarben}) {
        grid->clearSelection();
        grid->setCurrentIndex(QModelIndex());
    }
}

// The current row of the shown grid, but only if it is also selected; otherwise -1. DeleteFavorit
// acts only on a row the user sees highlighted.
int frmFavoritenVerwaltung::highlightedRow() const
{
    const QTableWidget* grid = shownGrid();
    const int r = grid->currentRow();
    if (r < 0 || !grid->selectionModel()->isSelected(grid->model()->index(r, kColParking)))
        return -1;
    return r;
}

// Tab 0 maps to the picture grid; any other index maps to the colour grid.
QTableWidget* frmFavoritenVerwaltung::shownGrid() const
{
    return m_SSAuswahl->currentIndex() == 0 ? m_flgBilder : m_flgFarben;
}

// Null for a type that has no grid. FillGrids reports such rows and EditFavoritEntry skips the
// reselect.
QTableWidget* frmFavoritenVerwaltung::gridOfType(qint32 type) const
{
    if (type == kFavouritePicture)
        return m_flgBilder;
    if (type == kFavouriteColour)
        return m_flgFarben;
    return nullptr;
}

// On a tab change, makes the new tab's first row current and shows it. This is skipped while
// m_blnTabSperre is set, and the detail refresh is skipped while an outer caller holds
// m_rowsByCode.
void frmFavoritenVerwaltung::SSAuswahl_Click()
{
    if (m_blnTabSperre)
        return;
    QTableWidget* grid = shownGrid();
    if (grid->rowCount() > 0) {
        {
            const QScopedValueRollback byCode(m_rowsByCode, true);
            grid->setCurrentCell(0, kColParking);
        }
        // The detail area shows the favourite now highlighted, unless the
        // code that changed the tab fills it itself.
        if (!m_rowsByCode)
            gridClick(grid, true);
    }
    grid->setUpdatesEnabled(true);
}

void frmFavoritenVerwaltung::setTab(int index)
{
    m_SSAuswahl->setCurrentIndex(index);
}

// Switches to the other tab and straight back, so the dialog ends on the tab it started on.
// m_blnTabSperre keeps SSAuswahl_Click from moving rows or the detail area meanwhile.
void frmFavoritenVerwaltung::tabFlip()
{
    m_blnTabSperre = true;
    setTab(m_SSAuswahl->currentIndex() == 0 ? 1 : 0);
    setTab(m_SSAuswahl->currentIndex() == 0 ? 1 : 0);
    m_blnTabSperre = false;
}

// A picture shows on the button-face background; a colour clears the path first so only the colour
// value shows.
void frmFavoritenVerwaltung::showInBox(qint32 type, const QString& value)
{
    if (type == kFavouritePicture) {
        m_box->putBackGroundColor(kButtonFace);
        m_box->putPicturePath(value);
    } else {
        m_box->putPicturePath(QString());
        m_box->putBackGroundColor(value);
    }
    m_box->Show_Image();
}

// The result is what the detail area shows, type from the hidden label, not the grid's row.
void frmFavoritenVerwaltung::cmdOk_Click()
{
    m_blnCancel = false;
    m_lngTyp = numberOf(m_lblBildTyp->text());
    m_strWert = m_txtBildName->text();
    m_strBeschreibung = m_txtBildBeschreibung->toPlainText();
    accept();
}

void frmFavoritenVerwaltung::cmdCancel_Click()
{
    m_blnCancel = true;
    reject();
}

// Asks for a new favourite of the shown tab's type and stores it. On success it reloads, shows it
// in the detail area and appends only that row, which appendRow leaves current. A cancel or a
// failed insert changes nothing.
void frmFavoritenVerwaltung::NewFavorit()
{
    qint32 type = m_SSAuswahl->currentIndex() == 0 ? kFavouritePicture : kFavouriteColour;
    QString value;
    QString description;
    {
        // The edit dialog is scoped so it is destroyed before the store is written.
        frmEditFavorit dialog(this);
        if (!dialog.AddFavorit(type, value, description))
            return;
    }
    // Nothing is shown or listed unless the row was stored.
    const std::optional<qint32> id = FavouriteStore::insert(type, value, description);
    if (!id)
        return;
    OpenFavoritenRecordset();
    // Switching tabs here may show the tab's first row; the lines after overwrite the detail area
    // with the new favourite.
    setTab(type == kFavouritePicture ? 0 : 1);
    showInBox(type, value);
    m_txtBildBeschreibung->setPlainText(description);
    m_txtBildName->setText(value);
    m_lblBildTyp->setText(QString::number(type));
    m_txtFavoritID->setText(QString::number(*id));
    FillGrids(*id);
    tabFlip();
}

// Edits the favourite in the detail area via its hidden id. After the update it rebuilds both
// grids, makes the edited row current again in the grid of its (possibly new) type, and shows the
// edited values.
void frmFavoritenVerwaltung::EditFavoritEntry()
{
    const qint32 id = numberOf(m_txtFavoritID->text());
    if (id == 0) {
        MsgBox(QStringLiteral("Sie müssen zuerst einen Favoriten auswählen!"), MsgButtons::OK,
               MsgIcon::Exclamation);
        return;
    }
    qint32 type = numberOf(m_lblBildTyp->text());
    QString value = m_txtBildName->text();
    QString description = m_txtBildBeschreibung->toPlainText();
    {
        frmEditFavorit dialog(this);
        if (!dialog.EditFavorit(type, value, description))
            return;
    }
    // The grids are rebuilt fully here, since the edit may have changed the type and so the grid
    // the favourite belongs in.
    FavouriteStore::update(id, type, value, description);
    OpenFavoritenRecordset();
    ClearGrids();
    FillGrids(std::nullopt);
    // The highlight goes back to the edited favourite, which the detail area
    // shows; the refill left it on the last rows.
    clearHighlights();
    if (QTableWidget* grid = gridOfType(type)) {
        const QScopedValueRollback byCode(m_rowsByCode, true);
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (numberOf(cellText(grid, r, kColId)) == id) {
                grid->setCurrentCell(r, kColParking);
                break;
            }
        }
    }
    m_txtBildBeschreibung->setPlainText(description);
    m_txtBildName->setText(value);
    m_lblBildTyp->setText(QString::number(type));
    showInBox(type, value);
    tabFlip();
}

// Deletes the highlighted row's favourite after a yes/no question. Only the grid row is removed
// afterwards, with no refill. The current row moves up one, for example from row 3 to row 2;
// deleting row 0 leaves the former row 1 current at 0.
void frmFavoritenVerwaltung::DeleteFavorit()
{
    // The highlighted favourite goes, which is the one the detail area shows;
    // the question names it.
    QTableWidget* grid = shownGrid();
    const int r = highlightedRow();
    const qint32 id = r >= 0 ? numberOf(cellText(grid, r, kColId)) : 0;
    if (id == 0) {
        MsgBox(QStringLiteral("Sie müssen einen Favoriten auswählen!"), MsgButtons::OK,
               MsgIcon::Exclamation);
        return;
    }
    const QString description = vbTrim(cellText(grid, r, kColDescription));
    // The question names the favourite by its description, or by its value if the description is
    // blank.
    const QString name = description.isEmpty() ? cellText(grid, r, kColValue) : description;
    if (MsgBox(QStringLiteral("Sind Sie sicher, dass sie den Favoriten '%1' löschen möchten?")
                   .arg(name),
               MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    // A favourite that is still stored stays listed.
    if (!FavouriteStore::remove(id))
        return;
    OpenFavoritenRecordset();
    {
        const QScopedValueRollback byCode(m_rowsByCode, true);
        // The last remaining row is removed by emptying the grid, which also leaves no current
        // row.
        if (grid->rowCount() == 1) {
            grid->setRowCount(0);
        } else {
            grid->removeRow(r);
            grid->setCurrentCell(r > 0 ? r - 1 : 0, kColParking);
        }
    }
    if (grid->rowCount() > 0) {
        gridClick(grid);
        grid->setFocus();
    } else {
        m_txtBildBeschreibung->clear();
        m_txtBildName->clear();
        m_txtFavoritID->clear();
        m_box->putPicturePath(QString());
        m_box->putBackGroundColor(kButtonFace);
        m_box->Show_Image();
        m_lblBildTyp->clear();
    }
    tabFlip();
}

void frmFavoritenVerwaltung::SortFavoritUp()
{
    moveFavourite(-1);
}

void frmFavoritenVerwaltung::SortFavoritDown()
{
    moveFavourite(+1);
}

// Swaps the current row with its neighbour step rows away (-1 up, +1 down) in both the store and
// the grid. For example, row 2 with sort 30 moving up past row 1 with sort 20 stores 20 for it and
// 30 for the neighbour, swaps the sort cells and the rows, and leaves row 1 current. Nothing moves
// at either end.
void frmFavoritenVerwaltung::moveFavourite(int step)
{
    QTableWidget* grid = shownGrid();
    const int r = grid->currentRow();
    const int n = r + step;
    // Also stops at the first row going up and the last going down, since n would leave the grid.
    if (grid->rowCount() == 0 || r < 0 || n < 0 || n >= grid->rowCount())
        return;
    const qint32 s = numberOf(cellText(grid, r, kColSort));
    const qint32 i = numberOf(cellText(grid, r, kColId));
    const qint32 sNeighbour = numberOf(cellText(grid, n, kColSort));
    const qint32 iNeighbour = numberOf(cellText(grid, n, kColId));
    // Both rows change or neither: two equal sort numbers would leave the
    // order to chance.
    if (!FavouriteStore::swapSort(i, sNeighbour, iNeighbour, s))
        return;
    grid->item(r, kColSort)->setText(QString::number(sNeighbour));
    grid->item(n, kColSort)->setText(QString::number(s));
    {
        const QScopedValueRollback byCode(m_rowsByCode, true);
        // takeItem hands over each item without deleting it, so whole rows swap column by column
        // with no copies.
        for (int c = 0; c < kColumnCount; ++c) {
            QTableWidgetItem* moving = grid->takeItem(r, c);
            QTableWidgetItem* other = grid->takeItem(n, c);
            grid->setItem(n, c, moving);
            grid->setItem(r, c, other);
        }
        grid->setCurrentCell(n, kColParking);
    }
    gridClick(grid);
}

// m_lngWahlZeile works as a one-shot flag here. The first show after a fill with a match focuses
// the grid of the slot's type, then it is reset to -1 so later shows do nothing.
void frmFavoritenVerwaltung::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first activation after a fill gives the preselected grid the focus.
    if (m_lngWahlZeile != -1) {
        m_lngWahlZeile = -1;
        (m_lngTyp == kFavouritePicture ? m_flgBilder : m_flgFarben)->setFocus();
    }
}

// Re-lays out in twips from the current size. tw turns pixels into twips at the logical dpi (at 96
// dpi one pixel is 15 twips). For example, the designed height of 6750 twips gives H 7125, a tab
// height of 3375 and a panel top at 3825, as designed. Each placement is skipped when the window
// is too small to give it a non-negative size.
void frmFavoritenVerwaltung::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resize events can arrive before the constructor has created the panel and its children.
    if (!m_picResize)
        return;
    const double perTwip = logicalDpiX() / 1440.0;
    auto tw = [perTwip](int pixels) { return int(pixels / perTwip); };
    auto px = [this](int t) { return twips(this, t); };
    // The window's outer size in twips: the client area and the frame its
    // design implies (a client area 8595 wide holding the name and description
    // boxes 5985 wide at 2550, and the detail panel 3300 above the outer
    // foot). A wider frame would put the boxes past the right edge.
    const int W = tw(width()) + 90;
    const int H = tw(height()) + 375;
    m_toolbar->setGeometry(0, 0, width(), px(420));
    if (W - 200 >= 0 && H - 3750 >= 0)
        m_SSAuswahl->setGeometry(px(60), px(450), px(W - 200), px(H - 3750));
    for (QTableWidget* grid : {m_flgFarben, m_flgBilder})
        grid->setColumnWidth(kColDescription, std::max(0, grid->width() - px(1500)));
    // The detail panel ends at the window's foot (designed 15 twips past it).
    if (W - 100 >= 0 && H - 3300 >= 0)
        m_picResize->setGeometry(0, px(H - 3300), px(W - 100),
                                 std::min(px(2940), height() - px(H - 3300)));
    // The value and description boxes keep a 2600-twip left strip for the preview, and the two
    // buttons stay right-aligned 1600 twips apart.
    const int pw = tw(m_picResize->width());
    if (pw - 2600 >= 0) {
        m_txtBildName->resize(px(pw - 2600), m_txtBildName->height());
        m_txtBildBeschreibung->resize(px(pw - 2600), m_txtBildBeschreibung->height());
    }
    if (pw - 3200 >= 0) {
        m_cmdCancel->move(px(pw - 1600), m_cmdCancel->y());
        m_cmdOk->move(px(pw - 3200), m_cmdOk->y());
    }
}

// Gives the grids their mouse and key behaviour. Consumed events (mouse moves and double-clicks)
// stop here; everything else goes on to the base filter.
bool frmFavoritenVerwaltung::eventFilter(QObject* watched, QEvent* event)
{
    for (QTableWidget* grid : {m_flgBilder, m_flgFarben}) {
        if (!grid)
            continue;
        if (watched == grid->viewport()) {
            switch (event->type()) {
            case QEvent::MouseMove: {
                // While a button is held the highlight follows the pointer.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->buttons() != Qt::NoButton && grid->rowCount() > 0) {
                    // The move event is consumed, so the view's own drag selection never runs and
                    // the current row is set directly; highlightMoved waits for the release
                    // because m_mouseHeld is set.
                    const int row = grid->rowAt(int(mouse->position().y()));
                    if (row >= 0 && row != grid->currentRow())
                        grid->setCurrentCell(row, kColParking);
                }
                return true;
            }
            // Marks a press so highlightMoved does not refresh the detail for every row crossed
            // during a drag.
            case QEvent::MouseButtonPress:
                m_mouseHeld = true;
                break;
            case QEvent::MouseButtonRelease:
                // The detail follows the end of a click or of a drag.
                m_mouseHeld = false;
                gridClick(grid);
                break;
            // A double-click takes the favourite the detail area shows, as OK would.
            case QEvent::MouseButtonDblClick:
                cmdOk_Click();
                return true;
            default:
                break;
            }
        } else if (watched == grid && event->type() == QEvent::KeyPress) {
            // A key moves the highlight on its own, and the detail with it.
            m_mouseHeld = false;
        } else if (watched == grid && event->type() == QEvent::KeyRelease) {
            // Insert and Delete act on key release, after the key press has moved no row.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Insert)
                NewFavorit();
            else if (key->key() == Qt::Key_Delete)
                DeleteFavorit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zerin
