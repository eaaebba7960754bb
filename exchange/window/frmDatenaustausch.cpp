/*
 * Builds and runs the data exchange window. It has two tab pages of the same make, one for files
 * and one for pictures. Each page has an export part (a ticked list from the database, a folder
 * and a file name) and an import part (read an exchange file, list its objects and one object's
 * terms, take the ticked objects over). buildPage makes both pages alike and wires their controls
 * to page-specific handlers, which lead into shared helpers taking the Page and its
 * ExchangeImport. Places are given in twips and converted for this window; layoutControls
 * stretches the controls on every resize and tab change. The import lists read the imports through
 * models, so a read clears those models first, and the destructor clears them before the imports
 * go.
 */
#include "frmDatenaustausch.h"

#include "AppPaths.h"
#include "CenterForm.h"
#include "Database.h"
#include "DesignFit.h"
#include "ExchangeExport.h"
#include "ExchangeTakeOver.h"
#include "FileDialogFilter.h"
#include "Globals.h"
#include "ImportListModel.h"
#include "ImportTermsModel.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "Twips.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace zerin {

namespace {

// The window's design: outer and inner size, and what the layout adds to the
// inner size to get the outer size it works with (the width so that the tab
// control fills the inner width exactly).
constexpr int kOuterWidth = 10485;
constexpr int kOuterHeight = 8715;
constexpr int kInnerWidth = 10245;
constexpr int kInnerHeight = 8340;
constexpr int kBorderWidth = 100;
// With the design sizes this is 8715 - 8340 = 375 twips. layoutControls adds it, and kBorderWidth,
// to the window's inner size before comparing with the minimums.
constexpr int kBorderHeight = kOuterHeight - kInnerHeight;
// The smallest outer size the layout works with.
constexpr int kMinWidth = 7575;
constexpr int kMinHeight = 7000;
// Page-relative tops: the tab strip takes this much of the tab control's top.
constexpr int kTabStrip = 300;
// Also subtracted when the import frame is sized to the tab control's height.
constexpr int kExportFrameHeight = 2940;
constexpr int kButtonWidth = 1215;

void hourglass()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normalPointer()
{
    // Pops every stacked override cursor, not just one, so the normal pointer returns however many
    // hourglass calls came before.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Does nothing without a main window. The bar is repainted at once, so a count set inside a long
// loop shows before control goes back to the event loop.
void setStatus(const QString& text)
{
    if (!gfrmMain)
        return;
    gfrmMain->setStatusPanelText(1, text);
    if (QWidget* main = gfrmMain->widget()) {
        if (auto* bar = main->findChild<QStatusBar*>())
            bar->repaint();
    }
}

// The set-up that all six lists share, once their columns are there; a column
// of width 0 holds values without showing them.
void setUpList(QTreeView* list, const char* name, const QList<int>& widths)
{
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAllColumnsShowFocus(true);
    list->setSortingEnabled(false);
    // The selection stays visible while the list has no focus.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    list->setPalette(palette);
    list->header()->setSectionsClickable(true);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    // Widths are in twips; columns beyond the given widths keep Qt's default width.
    for (int i = 0; i < widths.size(); ++i) {
        if (widths[i] == 0)
            list->setColumnHidden(i, true);
        else
            setColumnTwips(list, i, widths[i]);
    }
}

// A list of whole rows, as the platform the program comes from shows one: a
// key that moves to another row scrolls it up or down only, and the columns
// stay where the user left them. (Qt's view would scroll sideways to show the
// whole cell of the column clicked last, and hide the tick column "X".)
template <class View> class RowList final : public View
{
public:
    using View::View;

    // Saves the horizontal position, lets the view scroll, then puts the position back, so only
    // the vertical part of the scroll remains.
    void scrollTo(const QModelIndex& index,
                  QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible) override
    {
        QScrollBar* across = this->horizontalScrollBar();
        const int left = across->value();
        View::scrollTo(index, hint);
        across->setValue(left);
    }
};

// An export list: its items come from the database, a few hundred at most.
QTreeWidget* makeList(QWidget* parent, const char* name, const QList<QPair<QString, int>>& columns)
{
    // Each pair gives a column's caption and its width in twips for setUpList.
    auto* list = new RowList<QTreeWidget>(parent);
    QStringList labels;
    QList<int> widths;
    for (const auto& c : columns) {
        labels << c.first;
        widths << c.second;
    }
    list->setHeaderLabels(labels);
    setUpList(list, name, widths);
    return list;
}

// An import or term list: it shows the read rows through its model, which
// gives the columns' captions.
QTreeView* makeView(QWidget* parent, const char* name, QAbstractItemModel* model,
                    const QList<int>& widths)
{
    auto* list = new RowList<QTreeView>(parent);
    // The list becomes the model's parent, so the model is destroyed together with the list.
    model->setParent(list);
    list->setModel(model);
    setUpList(list, name, widths);
    return list;
}

QTreeWidgetItem* checkItem(QTreeWidget* list, const QString& key, const QStringList& texts)
{
    // The empty first text leaves column 0 to the check box. The key goes under Qt::UserRole of
    // column 0, where keyNumber reads it.
    auto* item = new QTreeWidgetItem(list, QStringList(QString()) + texts);
    item->setData(0, Qt::UserRole, key);
    // Editing is switched off while the tick stays user-checkable.
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

qint32 keyNumber(const QTreeWidgetItem* item)
{
    // Keys are made in fillExportList as the record number followed by "K"; vbVal turns such a key
    // back into the number.
    return qint32(vbVal(item->data(0, Qt::UserRole).toString()));
}

} // namespace

frmDatenaustausch::frmDatenaustausch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDatenaustausch"));
    setWindowTitle(QStringLiteral("Datenaustausch"));
    setAttribute(Qt::WA_DeleteOnClose);
    registerWindow(this, objectName());
    // The design's places and sizes are made for an 8-point font.
    QFont small = font();
    // Only shrinks: a font at or below 8 points is kept as it is.
    if (small.pointSizeF() > 8)
        small.setPointSizeF(8);
    setFont(small);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* close = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                         QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QAction::triggered, this, &QWidget::close);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* filePage = new QWidget;
    auto* picturePage = new QWidget;
    SSTab1->addTab(filePage, QStringLiteral("BE 1 / BE 2 / BE 4 / BE 6 / BE 7"));
    SSTab1->addTab(picturePage, QStringLiteral("BE 3"));
    // Switching tabs reruns the layout, which also places the picture store row from the picture
    // term list's current geometry.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { layoutControls(); });

    cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window as Abbrechen does.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // Both pages exist before Form_Load fills them and layoutControls places them.
    buildPage(m_files, filePage, false);
    buildPage(m_pictures, picturePage, true);

    // The design size, never below the smallest the layout knows.
    resize(twips(this, kInnerWidth), twips(this, kInnerHeight));
    // One pixel more than the rounded twips, so the smallest size still runs
    // both passes of the layout.
    setMinimumSize(twips(this, kMinWidth - kBorderWidth) + 1,
                   twips(this, kMinHeight - kBorderHeight) + 1);
    // Form_Load fills the lists and fields and ends with the first layout pass.
    Form_Load();
}

void frmDatenaustausch::buildPage(Page& page, QWidget* host, bool pictures)
{
    // Gives each control the file page's or the picture page's object name, so the two pages carry
    // distinct names.
    const auto name = [pictures](const char* files, const char* pics) {
        return QLatin1String(pictures ? pics : files);
    };
    page.exportFrame = new QGroupBox(QStringLiteral("Datenexport"), host);
    page.lvwExport = makeList(page.exportFrame, pictures ? "lvwBild" : "lvwDatei",
                              {{"X", 350}, {"Dateien", 2590}});
    page.lblPath = new QLabel(QStringLiteral("Pfad:"), page.exportFrame);
    page.txtPath = new QLineEdit(page.exportFrame);
    page.txtPath->setObjectName(name("txtPathName", "txtBildPathName"));
    page.cmdSearch = new QToolButton(page.exportFrame);
    page.cmdSearch->setObjectName(name("cmdSearchPath", "cmdBildSearchPath"));
    page.cmdSearch->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    page.lblFile = new QLabel(QStringLiteral("Dateiname:"), page.exportFrame);
    page.txtFile = new QLineEdit(page.exportFrame);
    page.txtFile->setObjectName(name("txtFileName", "txtBildFileName"));
    page.cmdExport = new QPushButton(QStringLiteral("E&xportieren"), page.exportFrame);
    page.cmdExport->setObjectName(name("cmdExport", "cmdBildExport"));

    page.importFrame = new QGroupBox(QStringLiteral("Datenimport"), host);
    page.lblImport = new QLabel(QStringLiteral("Datei:"), page.importFrame);
    page.txtImport = new QLineEdit(page.importFrame);
    page.txtImport->setObjectName(name("txtImportPfad", "txtBildImportPfad"));
    page.cmdImportPath = new QPushButton(QStringLiteral("..."), page.importFrame);
    page.cmdImportPath->setObjectName(name("cmd_ImportPfad", "cmd_BildImportPfad"));
    page.cmdEinlesen = new QPushButton(QStringLiteral("&Importieren"), page.importFrame);
    page.cmdEinlesen->setObjectName(name("cmdEinlesen", "cmdBildEinlesen"));
    // Each page's models read that page's own import.
    const ExchangeImport& import = pictures ? m_importBild : m_importDatei;
    page.impRows = new ImportListModel(import);
    // The widths follow ImportListModel's columns; the last two are 0 and so hidden.
    page.lvwImp = makeView(page.importFrame, pictures ? "lvwImpBild" : "lvwImpDatei", page.impRows,
                           {350, 3000, 0, 0});
    page.termRows = new ImportTermsModel(import);
    page.lvwBegriffe = makeView(page.importFrame, pictures ? "lvwBildBegriffe" : "lvwDateiBegriffe",
                                page.termRows, {8000});
    page.strip = new QWidget(page.importFrame);
    page.cmdTake = new QPushButton(QStringLiteral("Ü&bernahme"), page.strip);
    page.cmdTake->setObjectName(name("cmdImport", "cmdBildImport"));
    page.chkInsert = new QCheckBox(
        QStringLiteral("Gleichnamige Dateien nicht aktualisieren, sondern neu anlegen"),
        page.strip);
    page.chkInsert->setObjectName(name("chkInsert", "chkBildInsert"));

    for (QPushButton* b : {page.cmdExport, page.cmdImportPath, page.cmdEinlesen, page.cmdTake})
        b->setAutoDefault(false);

    if (pictures) {
        lblAblageBilder = new QLabel(QStringLiteral("Ablage Bilder:"), page.importFrame);
        txtAblageBilder = new QLineEdit(page.importFrame);
        txtAblageBilder->setObjectName(QStringLiteral("txtAblageBilder"));
        cmdAblageBilder = new QToolButton(page.importFrame);
        cmdAblageBilder->setObjectName(QStringLiteral("cmdAblageBilder"));
        cmdAblageBilder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        connect(cmdAblageBilder, &QToolButton::clicked, this,
                [this] { chooseFolder(txtAblageBilder); });
    }

    // The lambdas capture the page's address. Both pages are members, so the address stays valid
    // as long as the window and its connections exist.
    Page* p = &page;
    connect(page.cmdSearch, &QToolButton::clicked, this, [this, p] { chooseFolder(p->txtPath); });
    connect(page.cmdImportPath, &QPushButton::clicked, this,
            [this, p] { chooseImportFile(p->txtImport); });
    connect(page.lvwExport->header(), &QHeaderView::sectionClicked, this,
            [this, p](int section) { exportColumnClick(*p, section + 1); });
    // Only the X header does something here: it flips all ticks. The import list is never sorted.
    connect(page.lvwImp->header(), &QHeaderView::sectionClicked, this, [p](int section) {
        if (section == ImportListModel::ColumnX)
            p->impRows->tickAll();
    });
    // The window watches the import list's key releases so that the term list follows the current
    // row.
    page.lvwImp->installEventFilter(this);
    if (pictures) {
        connect(page.cmdExport, &QPushButton::clicked, this,
                &frmDatenaustausch::cmdBildExport_Click);
        connect(page.cmdEinlesen, &QPushButton::clicked, this,
                &frmDatenaustausch::cmdBildEinlesen_Click);
        connect(page.cmdTake, &QPushButton::clicked, this, &frmDatenaustausch::cmdBildImport_Click);
        connect(page.lvwImp, &QTreeView::clicked, this, &frmDatenaustausch::lvwImpBild_Click);
    } else {
        connect(page.cmdExport, &QPushButton::clicked, this, &frmDatenaustausch::cmdExport_Click);
        connect(page.cmdEinlesen, &QPushButton::clicked, this,
                &frmDatenaustausch::cmdEinlesen_Click);
        connect(page.cmdTake, &QPushButton::clicked, this, &frmDatenaustausch::cmdImport_Click);
        connect(page.lvwImp, &QTreeView::clicked, this, &frmDatenaustausch::lvwImpDatei_Click);
    }

    // Design places inside the page (the tab strip taken off the tops).
    place(page.exportFrame, 45, 315 - kTabStrip, 10140, kExportFrameHeight);
    place(page.lvwExport, 105, 255, 3375, 2580);
    // The fields start a little right of their designed place, so that
    // "Dateiname:" shows whole in the program's font.
    place(page.lblPath, 3525, 270, 735, 225);
    place(page.txtPath, 4530, 240, 5070, 285);
    place(page.cmdSearch, 9660, 225, 420, 330);
    place(page.lblFile, 3525, 600, 1005, 225);
    place(page.txtFile, 4530, 570, 2070, 285);
    place(page.cmdExport, 4530, 900, kButtonWidth, 330);
    place(page.importFrame, 60, 3270 - kTabStrip, 10110, 4155);
    place(page.lblImport, 150, 315, 585, 225);
    place(page.txtImport, 690, 285, 6360, 285);
    place(page.cmdImportPath, 7125, 270, 360, 330);
    place(page.cmdEinlesen, 7530, 270, kButtonWidth, 330);
    // The picture page's lists are shorter, leaving room for the picture store row below them.
    const int listHeight = pictures ? 2550 : 2940;
    place(page.lvwImp, 90, 705, 3420, listHeight);
    place(page.lvwBegriffe, 3600, 705, 6435, listHeight);
    if (pictures) {
        place(lblAblageBilder, 2490, 3360, 1095, 225);
        // The label ends where its field begins, however long it is here.
        widenToTextKeepingRightEdge(lblAblageBilder);
        place(txtAblageBilder, 3615, 3330, 5940, 285);
        place(cmdAblageBilder, 9600, 3300, 420, 330);
    }
    place(page.strip, pictures ? 60 : 90, pictures ? 3645 : 3660, 10005, 465);
    place(page.cmdTake, 600, 90, kButtonWidth, 330);
    place(page.chkInsert, 4155, 105, 5055, 315);
    // The caption is longer in this font than in the design's: never cut it.
    page.chkInsert->resize(std::max(page.chkInsert->width(), page.chkInsert->sizeHint().width()),
                           page.chkInsert->height());
}

frmDatenaustausch::~frmDatenaustausch()
{
    // The lists' models read the imports, which go before the lists do.
    for (Page* p : {&m_files, &m_pictures}) {
        p->termRows->clear();
        p->impRows->clear();
    }
}

// Converts design twips to pixels for this window; the place is relative to the widget's parent.
void frmDatenaustausch::place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(this, left), twips(this, top), twips(this, width), twips(this, height));
}

void frmDatenaustausch::Form_Load()
{
    // Any exception while filling the pages ends the load with one message, and the layout below
    // still runs.
    try {
        SSTab1->setCurrentIndex(0);
        init_Datei();
        init_Bild();
        const QString app = gstrAppPath;
        m_files.txtPath->setText(app + QStringLiteral("Export/"));
        m_pictures.txtPath->setText(app + QStringLiteral("Export/"));
        m_files.txtFile->setText(QStringLiteral("Zerin.xml"));
        m_pictures.txtFile->setText(QStringLiteral("Zerin3.xml"));
        m_files.txtImport->setText(app + QStringLiteral("Import/Zerin.xml"));
        m_pictures.txtImport->setText(app + QStringLiteral("Import/Zerin3.xml"));
        m_ablageBilder = app + QStringLiteral("Bilder/");
        txtAblageBilder->setText(m_ablageBilder);
        // An existing store counts even when it is empty; only its last
        // folder is made.
        if (!QDir(m_ablageBilder).exists() && !QDir().mkdir(m_ablageBilder.chopped(1)))
            throw std::runtime_error(QStringLiteral("Der Ordner '%1' konnte nicht angelegt werden.")
                                         .arg(m_ablageBilder)
                                         .toStdString());
    } catch (const std::exception& e) {
        showError(errorText(e));
    }
    layoutControls();
}

// The pointer is restored first, so the message is not shown under the hourglass.
void frmDatenaustausch::showError(const QString& text)
{
    normalPointer();
    MsgBox(text, MsgButtons::OK, MsgIcon::Critical);
}

void frmDatenaustausch::init_Datei()
{
    fillExportList(
        m_files,
        QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL ORDER BY Datei;"));
}

void frmDatenaustausch::init_Bild()
{
    fillExportList(m_pictures, QStringLiteral("SELECT BildNr, Bild FROM Bild ORDER BY Bild;"));
}

void frmDatenaustausch::fillExportList(Page& page, const QString& sql)
{
    hourglass();
    page.lvwExport->clear();
    RecordsetPtr rs;
    if (OpenRecordset(rs, sql) == QueryStatus::Rows) {
        // Keys are the record number with "K" appended; 42 becomes "42K".
        for (; !rs->eof(); rs->moveNext())
            checkItem(page.lvwExport, QString::number(rs->value(0).toLongLong()) + QLatin1Char('K'),
                      {rs->value(1).toString()});
    }
    // A sort the user chose by a header click survives refills. sortColumn is 1-based, hence the -
    // 1.
    if (page.sorted)
        page.lvwExport->sortItems(page.sortColumn - 1,
                                  page.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The first row becomes current only while frmBalance1 is loaded; otherwise no row is current.
    if (page.lvwExport->topLevelItemCount() > 0 && IsFormLoaded(QStringLiteral("frmBalance1")))
        page.lvwExport->setCurrentItem(page.lvwExport->topLevelItem(0));
    else
        page.lvwExport->setCurrentItem(nullptr);
    normalPointer();
}

// Same rule as ImportListModel::tickAll: every item takes the opposite of the first item's state.
void frmDatenaustausch::tickAll(QTreeWidget* list)
{
    if (list->topLevelItemCount() == 0)
        return;
    const Qt::CheckState state =
        list->topLevelItem(0)->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, state);
}

void frmDatenaustausch::exportColumnClick(Page& page, int column)
{
    if (column == 1)
        tickAll(page.lvwExport);
    // Clicking the same column again while it is sorted ascending turns it descending; any other
    // click sorts ascending. Clicking column 2 three times gives ascending, descending, then
    // ascending again.
    page.ascending = !(page.sortColumn == column && page.ascending);
    page.sortColumn = column;
    page.sorted = true;
    page.lvwExport->sortItems(column - 1,
                              page.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmDatenaustausch::cmdExport_Click()
{
    exportData(m_files, ExchangeKind::Datei);
}

void frmDatenaustausch::cmdBildExport_Click()
{
    exportData(m_pictures, ExchangeKind::Bild);
}

void frmDatenaustausch::exportData(Page& page, ExchangeKind kind)
{
    QList<qint32> numbers;
    QList<QTreeWidgetItem*> ticked;
    for (int i = 0; i < page.lvwExport->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = page.lvwExport->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) {
            numbers << keyNumber(item);
            ticked << item;
        }
    }
    // The export gets the ticked numbers in list order, the folder and file name as typed, and a
    // callback that beeps.
    const bool saved = ExportData(
        {kind, numbers, page.txtPath->text(), page.txtFile->text(), [] { QApplication::beep(); }});
    // The pointer is restored whatever ExportData left set.
    normalPointer();
    // The ticks go only once the file is saved, so a failed export can be
    // repeated with the same choice.
    if (saved) {
        for (QTreeWidgetItem* item : ticked)
            item->setCheckState(0, Qt::Unchecked);
    }
}

void frmDatenaustausch::cmdEinlesen_Click()
{
    readImport(m_files, m_importDatei);
}

void frmDatenaustausch::cmdBildEinlesen_Click()
{
    readImport(m_pictures, m_importBild);
    // The store folder follows the field after each picture read, even when the read found
    // nothing.
    m_ablageBilder = txtAblageBilder->text();
}

void frmDatenaustausch::readImport(Page& page, ExchangeImport& import)
{
    const QString path = page.txtImport->text();
    if (path.isEmpty()) {
        MsgBox(QStringLiteral("Wählen Sie bitte einen Importpfad aus!"), MsgButtons::OK,
               MsgIcon::Information);
        page.cmdImportPath->setFocus();
        return;
    }
    hourglass();
    // Both lists let go of the rows before the read replaces them.
    page.impRows->clear();
    page.termRows->clear();
    // Repainting at once shows the emptied lists before the read blocks the event loop.
    repaint();
    import.read(path);
    // A file may carry millions of objects: the list shows the read rows as
    // they are and makes a row's texts only when it shows them.
    page.impRows->showObjects();
    normalPointer();
    setStatus(QString());
    // The first row becomes current, so the term list shows its terms right away.
    if (page.impRows->rowCount() > 0)
        page.lvwImp->setCurrentIndex(page.impRows->index(0, ImportListModel::ColumnX));
    showTerms(page);
}

void frmDatenaustausch::lvwImpDatei_Click()
{
    showTerms(m_files);
}

void frmDatenaustausch::lvwImpBild_Click()
{
    showTerms(m_pictures);
}

// With no rows the term list is left as it is. Otherwise it is cleared and then filled from the
// current row, or left empty when no row is current.
void frmDatenaustausch::showTerms(Page& page)
{
    if (page.impRows->rowCount() == 0)
        return;
    const QModelIndex current = page.lvwImp->currentIndex();
    page.termRows->clear();
    if (!current.isValid())
        return;
    page.termRows->showObject(page.impRows->object(current.row()).number);
}

bool frmDatenaustausch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease &&
        (watched == m_files.lvwImp || watched == m_pictures.lvwImp)) {
        // On key release the view has already moved its current row, so arrow and page keys
        // refresh the term list for the new row. The list keeps the focus, and the event goes on
        // to the base filter.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up ||
            key == Qt::Key_Down) {
            const bool files = watched == m_files.lvwImp;
            files ? lvwImpDatei_Click() : lvwImpBild_Click();
            static_cast<QWidget*>(watched)->setFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmDatenaustausch::cmdImport_Click()
{
    takeOver(m_files, m_importDatei);
}

void frmDatenaustausch::cmdBildImport_Click()
{
    takeOver(m_pictures, m_importBild);
}

void frmDatenaustausch::takeOver(Page& page, ExchangeImport& import)
{
    const bool pictures = &page == &m_pictures;
    // One press carries the import, a single stamp for every object of this take-over, the insert
    // choice and the exchange file's path; pictures add the store below.
    TakeOverPress press{
        &import, takeOverStamp(), page.chkInsert->isChecked(), page.txtImport->text(), {}};
    if (pictures) {
        // The store is trimmed and given a trailing "/" for the picture copies; " C:/Bilder"
        // becomes "C:/Bilder/".
        QString store = vbTrim(txtAblageBilder->text());
        if (!store.endsWith(QLatin1Char('/')))
            store += QLatin1Char('/');
        // As in Form_Load only the last folder is made. If that fails, the take-over stops before
        // anything is written.
        if (!QDir(store).exists() && !QDir().mkdir(store.chopped(1))) {
            setStatus(QString());
            showError(QStringLiteral("Der Ordner '%1' konnte nicht angelegt werden.").arg(store));
            return;
        }
        m_ablageBilder = store;
        press.store = store;
    }
    hourglass();
    // The guard clears the status and the pointer on every return below, the early ones included.
    const auto done = qScopeGuard([] {
        setStatus(QString());
        normalPointer();
    });
    ImportListModel* const rows = page.impRows;
    if (rows->rowCount() == 0)
        return;
    // One transaction for the press, each object a unit of its own in it, so
    // the disk is written once and not once per object.
    Transaction batch(gcnnDB());
    DbError error;
    if (!batch.begin(&error)) {
        showError(error.description);
        return;
    }
    int counter = 0;
    QList<int> taken;
    for (int i = 0; i < rows->rowCount(); ++i) {
        if (!rows->isTicked(i))
            continue;
        ++counter;
        setStatus(
            (pictures ? QStringLiteral("Übernahme Bild: ") : QStringLiteral("Übernahme Datei: ")) +
            QString::number(counter));
        const ImportedObject o = rows->object(i);
        // A row whose object could not be written keeps its tick.
        if (takeOverObject(press, {o.number, o.name, o.sub2, o.sub3})) {
            // Unticking as the loop goes shows which rows were taken. taken remembers them in case
            // the commit fails.
            rows->setTicked(i, false);
            taken << i;
        }
    }
    if (!batch.commit(&error)) {
        // Nothing of the press was stored: every row keeps its tick.
        for (int i : std::as_const(taken))
            rows->setTicked(i, true);
        showError(error.description);
        return;
    }
    // counter counts the ticked rows tried, not the rows stored, so this message appears only when
    // no row was ticked at all.
    if (counter == 0) {
        normalPointer();
        MsgBox(pictures ? QStringLiteral("Bitte wählen Sie erst ein Bild aus!")
                        : QStringLiteral("Bitte wählen Sie erst eine Datei aus!"),
               MsgButtons::OK, MsgIcon::Information);
    }
    // The export list is refilled from the database after each take-over that got this far.
    pictures ? init_Bild() : init_Datei();
}

void frmDatenaustausch::chooseFolder(QLineEdit* field)
{
    // Starts at the desktop each time. A cancelled dialog returns an empty string and leaves the
    // field as it is.
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Bitte legen Sie den Exportpfad fest:"),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (!folder.isEmpty())
        field->setText(folder);
}

void frmDatenaustausch::chooseImportFile(QLineEdit* field)
{
    // Both buttons share one dialog, which starts from the file chosen last.
    QFileDialog dialog(this, QStringLiteral("Wählen Sie den Pfad aus:"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    setFileDialogFilter(dialog, QStringLiteral("alle xml-Dateien|*.xml"), 1);
    // The last choice, from either page, sets the starting folder and the preselected file.
    if (!m_lastImportFile.isEmpty()) {
        const QFileInfo last(m_lastImportFile);
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    }
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    normalPointer();
    if (!chosen)
        return;
    const QString file = dialog.selectedFiles().constFirst();
    m_lastImportFile = file;
    field->setText(file);
}

void frmDatenaustausch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void frmDatenaustausch::layoutControls()
{
    // Without the tab control there is no page to place yet.
    if (!SSTab1)
        return;
    // The window size is turned back into twips (1440 to a logical inch) and the borders are
    // added, so W and H compare with the design's outer sizes. At 96 dpi a width of 683 pixels
    // gives 683 * 15 + 100 = 10345.
    const double perPixel = 1440.0 / logicalDpiX();
    const int W = int(width() * perPixel) + kBorderWidth;
    const int H = int(height() * perPixel) + kBorderHeight;
    const int toolbar = twips(this, 420);
    Toolbar1->setGeometry(0, 0, width(), toolbar);
    Page* pages[] = {&m_files, &m_pictures};
    const auto resizeTo = [this](QWidget* w, int widthTwips, int heightTwips) {
        w->resize(widthTwips < 0 ? w->width() : twips(this, widthTwips),
                  heightTwips < 0 ? w->height() : twips(this, heightTwips));
    };
    const auto moveTo = [this](QWidget* w, int leftTwips, int topTwips) {
        w->move(leftTwips < 0 ? w->x() : twips(this, leftTwips),
                topTwips < 0 ? w->y() : twips(this, topTwips));
    };
    // Each direction is laid out on its own; below its minimum a direction keeps the sizes it had.
    if (W >= kMinWidth) {
        // F is the frame width, 220 twips less than the outer width. The other widths keep their
        // design gaps from it; the term list, for example, is 3700 narrower.
        const int F = W - 220;
        SSTab1->setGeometry(0, twips(this, 450), twips(this, W - 100), SSTab1->height());
        for (Page* p : pages) {
            resizeTo(p->exportFrame, F, -1);
            resizeTo(p->importFrame, F, -1);
            resizeTo(p->lvwBegriffe, F - 3700, -1);
            resizeTo(p->strip, F - 200, -1);
            moveTo(p->cmdSearch, 45 + F - 600, -1);
            resizeTo(p->txtPath, F - 5200, -1);
        }
        moveTo(cmdCancel, 60 + F - kButtonWidth, -1);
        resizeTo(cmdCancel, kButtonWidth, 330);
    }
    if (H >= kMinHeight) {
        // With H = 8715 the tab is 7415 high, the import frame 7415 - 2940 - 500 = 3975, its lists
        // 2370, and the strip's top 3475.
        const int tabHeight = H - 1300;
        SSTab1->resize(SSTab1->width(), twips(this, tabHeight));
        const int frameHeight = tabHeight - kExportFrameHeight - 500;
        for (Page* p : pages) {
            resizeTo(p->importFrame, -1, frameHeight);
            resizeTo(p->lvwImp, -1, frameHeight - 1605);
            resizeTo(p->lvwBegriffe, -1, frameHeight - 1605);
            moveTo(p->strip, -1, frameHeight - 500);
        }
        moveTo(cmdCancel, -1, H - 745);
    }
    // The picture store row follows the term list's new bottom at once.
    const double px = perPixel;
    const QTreeView* list = m_pictures.lvwBegriffe;
    // Measured in twips from the list's current pixels, so the row follows whatever the passes
    // above did, or the design place when they did nothing.
    const int listLeft = int(list->x() * px);
    const int listWidth = int(list->width() * px);
    const int bottom = int((list->y() + list->height()) * px);
    // The button's right edge meets the list's right edge. The field keeps its left and takes the
    // rest of the list's width.
    moveTo(cmdAblageBilder, listLeft + listWidth - 420, bottom + 100);
    resizeTo(txtAblageBilder, listWidth - 420 - 50, -1);
    moveTo(txtAblageBilder, -1, bottom + 120);
    moveTo(lblAblageBilder, -1, bottom + 150);
    // The frames' caption is taller here than in the design.
    for (Page* p : pages) {
        fitIntoFrame(p->exportFrame);
        fitIntoFrame(p->importFrame);
    }
}

std::optional<QRect> frmDatenaustausch::openingPlace(const QSize& frameSize) const
{
    // The opening frame is never smaller than the design's outer size.
    const QSize outer(twips(this, kOuterWidth), twips(this, kOuterHeight));
    return centredOnScreen(this, frameSize.expandedTo(outer), 700);
}

void frmDatenaustausch::Form_Activate()
{
    // Activation gives the menu state to this window; deactivation below gives it back to the main
    // window.
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

void frmDatenaustausch::Form_Deactivate()
{
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
}

void frmDatenaustausch::closeEvent(QCloseEvent* event)
{
    // m_unloaded makes repeated close events update the menu only once.
    if (!m_unloaded) {
        m_unloaded = true;
        if (gfrmMain)
            gfrmMain->UpdateMenuState(nullptr);
    }
    // Closing the window closes its frame in the main window too.
    if (QWidget* frame = frameOf(this); frame != this)
        frame->close();
    event->accept();
}

} // namespace zerin
