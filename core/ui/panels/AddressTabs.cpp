/*
 * Builds the two-page address tab: a text address list with edit and remove buttons, and a picture
 * address list with add and remove buttons and a preview. Controls are first placed at design
 * positions in twips, then refitted each time the tab or its text page is resized or moved. Keys
 * and clicks on the lists are caught by an event filter and sent to the same handlers the buttons
 * use. For pictures, the file chooser adds a path, ShowBildAdresse reads the file into m_picture1,
 * and StretchPicture fits it and hands it to PicturePreview; removeMarked empties m_picture1 when
 * the picture list ends up empty.
 */
#include "AddressTabs.h"

#include "DesignFit.h"
#include "PanelHost.h"
#include "PictureFit.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "Twips.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <exception>
#include <functional>

namespace zerin {

// The preview box imgBildAdresse: it keeps what was painted into it until it
// is emptied, the way a box with persistent drawing does.
class PicturePreview final : public QWidget
{
public:
    explicit PicturePreview(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("imgBildAdresse"));
    }
    // Drops the pixmap and the stored size, so paintEvent draws nothing and
    // AddressTabs::previewSizeTwips reports an empty size.
    void clearPicture()
    {
        m_pixmap = QPixmap();
        m_sizeTwips = {};
        update();
    }
    // The image is scaled to the widget's current size with the aspect ratio ignored, so the
    // caller must resize the widget first. The twips size is stored exactly as given and is not
    // derived from the pixels.
    void setPicture(const QImage& image, QSize sizeTwips)
    {
        m_pixmap = QPixmap::fromImage(
            image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_sizeTwips = sizeTwips;
        update();
    }
    bool hasPicture() const { return !m_pixmap.isNull(); }
    QSize sizeTwips() const { return m_sizeTwips; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With no pixmap nothing is painted, so the widget's background shows through.
        if (m_pixmap.isNull())
            return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_pixmap);
    }

private:
    QPixmap m_pixmap;
    QSize m_sizeTwips;
};

namespace {

// The single entry resetTextAddresses puts back into the text list.
const QString kAusgaenge = QStringLiteral("Ausgänge");

// Design places inside an address panel, in twips.
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 330;
constexpr int kFirstButtonTop = 60;
constexpr int kSecondButtonTop = 390;
constexpr int kPreviewTop = 780;
constexpr int kPreviewWidth = 1335;
constexpr int kPreviewHeight = 915;
constexpr int kListWidth = 5445;
constexpr int kListHeight = 1710;

// A flat one-column list that cannot be edited in place and allows multi-selection with Ctrl or
// Shift; removeMarked relies on that selection.
QTreeWidget* makeAddressList(QWidget* parent, const QString& name, const QString& column)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(1);
    list->setHeaderLabels({column});
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColumnTwips(list, 0, 5000);
    list->setRootIsDecorated(false);
    // The column keeps its own width; a wider list shows empty room beside it.
    list->header()->setStretchLastSection(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformRowHeights(true);
    return list;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// The column-0 texts in row order; an empty list gives an empty list.
QStringList listTexts(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

} // namespace

// The file chooser starts as the dialog-based one; setPictureFileChooser can replace it.
AddressTabs::AddressTabs(IPanelHost* host, AddressTabsOptions options, QWidget* parent)
    : QTabWidget(parent), m_host(host), m_options(options),
      m_fileChooser(makeDialogPictureFileChooser())
{
    setObjectName(QStringLiteral("SSTab1"));
    buildTextTab();
    buildPictureTab();
    placeDesign();
    // Keys and clicks of both lists, once every control exists.
    for (QTreeWidget* list : {m_textList, m_pictureList}) {
        // Key events reach the list itself, but mouse clicks reach its viewport, so both are
        // filtered.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    // The page gets its place below the tab row only when the tab lays itself
    // out; the fitting then runs again.
    m_textPage->installEventFilter(this);
}

AddressTabs::~AddressTabs() = default;

// The page has no parent here; addTab reparents it. With addressPanels the controls sit on an
// inner panel that fitToTab moves and sizes; otherwise m_textPanel is the page itself.
void AddressTabs::buildTextTab()
{
    m_textPage = new QWidget;
    m_textPage->setObjectName(QStringLiteral("TextAdressenSeite"));
    addTab(m_textPage, QStringLiteral("Text-Adressen-Feld"));
    m_textPanel = m_textPage;
    if (m_options.addressPanels) {
        m_textPanel = new QWidget(m_textPage);
        m_textPanel->setObjectName(QStringLiteral("PictureAdressenText"));
    }
    m_textList = makeAddressList(m_textPanel, QStringLiteral("TEXT_ADRESSEN_FELD"),
                                 QStringLiteral("Text-Adressen"));
    m_cmdEdit = makeButton(m_textPanel, QStringLiteral("cmdEdit"), QStringLiteral("&Bearbeiten"));
    m_cmdDeleteAdresse =
        makeButton(m_textPanel, QStringLiteral("cmdDeleteAdresse"), QStringLiteral("&Entfernen"));

    connect(m_cmdEdit, &QPushButton::clicked, this, &AddressTabs::editTextAddresses);
    connect(m_cmdDeleteAdresse, &QPushButton::clicked, this, &AddressTabs::deleteTextAddresses);
}

void AddressTabs::buildPictureTab()
{
    m_picturePage = new QWidget;
    m_picturePage->setObjectName(QStringLiteral("BildAdressenSeite"));
    addTab(m_picturePage, QStringLiteral("Bild-Adressen-Feld"));
    m_picturePanel = m_picturePage;
    // Same choice as for the text tab: an inner panel that fitToTab moves, or the page itself.
    if (m_options.addressPanels) {
        m_picturePanel = new QWidget(m_picturePage);
        m_picturePanel->setObjectName(QStringLiteral("PictureAdressenBild"));
    }
    m_pictureList = makeAddressList(m_picturePanel, QStringLiteral("BILD_ADRESSEN_FELD"),
                                    QStringLiteral("Bild-Adressen"));
    m_cmdWesenAdd =
        makeButton(m_picturePanel, QStringLiteral("cmdWesenAdd"), QStringLiteral("&Hinzufügen"));
    m_cmdWesenDel =
        makeButton(m_picturePanel, QStringLiteral("cmdWesenDel"), QStringLiteral("Ent&fernen"));
    m_preview = new PicturePreview(m_picturePanel);

    // Picture1 holds the picture at full size and is never shown.
    m_picture1Box = new QWidget(this);
    m_picture1Box->setObjectName(QStringLiteral("Picture1"));
    m_picture1Box->hide();

    connect(m_cmdWesenAdd, &QPushButton::clicked, this, &AddressTabs::addPictureAddress);
    connect(m_cmdWesenDel, &QPushButton::clicked, this, &AddressTabs::deletePictureAddresses);
}

// Every control starts at left 0; fitToTab later sets their lefts and heights. The buttons of both
// tabs share the same design tops.
void AddressTabs::placeDesign()
{
    // Design sizes; the fitting gives them the tab's measure.
    placeTwips(m_textList, 0, 0, kListWidth, kListHeight);
    placeTwips(m_pictureList, 0, 0, kListWidth, kListHeight);
    placeTwips(m_cmdEdit, 0, kFirstButtonTop, kButtonWidth, kButtonHeight);
    placeTwips(m_cmdDeleteAdresse, 0, kSecondButtonTop, kButtonWidth, kButtonHeight);
    placeTwips(m_cmdWesenAdd, 0, kFirstButtonTop, kButtonWidth, kButtonHeight);
    placeTwips(m_cmdWesenDel, 0, kSecondButtonTop, kButtonWidth, kButtonHeight);
    placeTwips(m_preview, 0, kPreviewTop, kPreviewWidth, kPreviewHeight);
}

int AddressTabs::textAddressCount() const
{
    return m_textList->topLevelItemCount();
}

int AddressTabs::pictureAddressCount() const
{
    return m_pictureList->topLevelItemCount();
}

void AddressTabs::clearTextAddresses()
{
    m_textList->clear();
}

void AddressTabs::addTextAddress(const QString& text)
{
    m_textList->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
}

QStringList AddressTabs::textAddresses() const
{
    return listTexts(m_textList);
}

QStringList AddressTabs::pictureAddresses() const
{
    return listTexts(m_pictureList);
}

void AddressTabs::resetTextAddresses()
{
    clearTextAddresses();
    addTextAddress(kAusgaenge);
}

void AddressTabs::setPictureFileChooser(std::unique_ptr<IPictureFileChooser> chooser)
{
    m_fileChooser = std::move(chooser);
}

void AddressTabs::editTextAddresses()
{
    try {
        // Without a factory for the form this returns nullptr; the cast below then fails and the
        // method returns without saying anything.
        QWidget* created = WindowRegistry::instance().create(QStringLiteral("frmAusgaenge"));
        // The QPointer becomes null if the chooser deletes itself during showModal, so the
        // deleteLater below only reaches a window that still exists.
        QPointer<QWidget> guard = created;
        auto* chooser = dynamic_cast<IAddressChooser*>(created);
        if (!chooser) {
            delete created;
            return;
        }
        // The chooser gets the entries joined by CRLF, e.g. "Ausgänge" and "X" become
        // "Ausgänge\r\nX".
        chooser->setAdressenFeld(textAddresses().join(QStringLiteral("\r\n")));
        chooser->setControlName(QStringLiteral("TEXT_ADRESSEN_FELD"));
        // The owner is the host's widget or, without a host, this tab's top-level window.
        chooser->setCallingForm(m_host ? m_host->hostWidget() : window());
        chooser->showModal();
        // The chooser unloads itself when it closes; one that stays is let go here.
        if (guard)
            guard->deleteLater();
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

// Does nothing on an empty list, warns when nothing is current or marked, and asks before
// deleting.
void AddressTabs::removeMarked(QTreeWidget* list, bool pictures)
{
    if (list->topLevelItemCount() == 0)
        return;
    const QList<QTreeWidgetItem*> marked = list->selectedItems();
    // A current entry that is not marked leaves nothing to remove.
    if (!list->currentItem() || marked.isEmpty()) {
        MsgBox(pictures ? QStringLiteral("Wählen Sie erst ein Wesen aus!")
                        : QStringLiteral("Wählen Sie erst eine Adresse aus!"),
               MsgButtons::OK, MsgIcon::Information);
        return;
    }
    const QString question =
        pictures ? QStringLiteral(
                       "Wollen Sie die markierten Einträge aus dem Bild-Adressen-Feld löschen?")
                 : QStringLiteral(
                       "Wollen Sie die markierten Einträge aus dem Text-Adressen-Feld löschen?");
    if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;

    int lowest = -1;
    // Rows are removed from the bottom up so the indices of rows not yet visited stay valid;
    // lowest ends as the topmost removed index.
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
        if (list->topLevelItem(i)->isSelected()) {
            delete list->takeTopLevelItem(i);
            lowest = i;
        }
    }
    const int remaining = list->topLevelItemCount();
    if (remaining > 0 && lowest >= 0) {
        // The row that moved into the topmost removed place becomes current. E.g. rows 0 to 4 with
        // 1 and 3 marked: lowest is 1, three rows remain, and old row 2 is selected. Removing only
        // the last of three rows gives qMin(2, 1), so the new last row is selected.
        QTreeWidgetItem* next = list->topLevelItem(qMin(lowest, remaining - 1));
        list->setCurrentItem(next);
        next->setSelected(true);
    } else if (remaining == 0 && pictures) {
        m_picture1 = QImage();
    }
}

void AddressTabs::deleteTextAddresses()
{
    try {
        removeMarked(m_textList, false);
        m_textList->setFocus();
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

void AddressTabs::deletePictureAddresses()
{
    try {
        // The preview is redrawn only if rows were actually removed, so a declined question leaves
        // it as it was.
        const int before = pictureAddressCount();
        removeMarked(m_pictureList, true);
        if (pictureAddressCount() != before)
            ShowBildAdresse();
        m_pictureList->setFocus();
    } catch (const std::exception& e) {
        showError(e, MsgIcon::None);
    }
}

void AddressTabs::addPictureAddress()
{
    try {
        // Without a chooser the button does nothing.
        if (!m_fileChooser)
            return;
        const PictureFileRequest request{
            QStringLiteral("Wählen Sie den Pfad aus:"),
            QStringLiteral("alle Dateien (*.*)|*.*|Bilder (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp"),
            2};
        const auto path =
            m_fileChooser->chooseFile(m_host ? m_host->hostWidget() : window(), request);
        if (!path)
            return;
        // The new path becomes the only selected and the current row, so ShowBildAdresse previews
        // it.
        auto* item = new QTreeWidgetItem(QStringList{*path});
        m_pictureList->addTopLevelItem(item);
        m_pictureList->clearSelection();
        m_pictureList->setCurrentItem(item);
        item->setSelected(true);
        ShowBildAdresse();
    } catch (const std::exception&) {
        // As a cancelled dialog: nothing is said.
    }
}

void AddressTabs::ShowBildAdresse()
{
    // The preview is cleared first, so an empty path or an unreadable file leaves it blank.
    m_preview->clearPicture();
    const QTreeWidgetItem* current = m_pictureList->currentItem();
    if (!current || current->text(0).isEmpty())
        return;
    const QString path = current->text(0).trimmed();
    QImageReader reader(path);
    // The orientation stored in the image file is applied while reading.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // On failure m_picture1 keeps the picture it held before. The message tells a missing file
    // apart from one that exists but cannot be read.
    if (image.isNull()) {
        const QString description = QFileInfo::exists(path)
                                        ? QStringLiteral("Ungültiges Bild")
                                        : QStringLiteral("Datei nicht gefunden");
        MsgBox(description, MsgButtons::OK, MsgIcon::None);
        return;
    }
    m_picture1 = image;
    // With no fixed height set, the height is the tab's height less 1270 twips; a tab of 2548
    // twips gives 1278. The width 1335 matches kPreviewWidth.
    const qint32 fitHeight = m_options.previewFitHeight > 0
                                 ? m_options.previewFitHeight
                                 : qint32(roundHalfEvenToInt(heightTwips() - 1270.0));
    StretchPicture(1335, fitHeight);
}

void AddressTabs::StretchPicture(qint32 fX, qint32 fY)
{
    if (m_picture1.isNull())
        return;
    // The picture's pixel size is converted to twips, and fitPicture gives the size to draw within
    // fX by fY.
    const FittedSize fitted = fitPicture(pixelsToTwips(this, m_picture1.width()),
                                         pixelsToTwips(this, m_picture1.height()), fX, fY);
    // The resize must come before setPicture, which scales the image to the widget's current size.
    m_preview->resize(twips(this, fitted.width), twips(this, fitted.height));
    m_preview->setPicture(m_picture1, QSize(fitted.width, fitted.height));
}

QSize AddressTabs::previewSizeTwips() const
{
    return m_preview->hasPicture() ? m_preview->sizeTwips() : QSize();
}

int AddressTabs::heightTwips() const
{
    return pixelsToTwips(this, height());
}

int AddressTabs::widthTwips() const
{
    return pixelsToTwips(this, width());
}

// 6000 by 2548 twips, converted to pixels for this widget.
QSize AddressTabs::sizeHint() const
{
    return {twips(this, 6000), twips(this, 2548)};
}

QSize AddressTabs::minimumSizeHint() const
{
    return {twips(this, 4500), twips(this, 1800)};
}

void AddressTabs::fitToTab()
{
    const int w = widthTwips();
    const int h = heightTwips();
    // The panels (or, without them, the controls) start at a fixed place of
    // the tab, below the tab row, whatever the platform's tab row measures.
    const QPoint pageOffset = m_textPage->mapTo(this, QPoint(0, 0));
    const int originLeft = m_options.addressPanels ? 60 : 90;
    const QPoint origin(qMax(0, twips(this, originLeft) - pageOffset.x()),
                        qMax(0, twips(this, 390) - pageOffset.y()));

    // Each assignment stands alone: a size that would not be positive is
    // skipped and the next one is still made.
    auto setHeight = [this](QWidget* widget, int value) {
        if (value > 0)
            widget->resize(widget->width(), twips(this, value));
    };
    auto setWidth = [this](QWidget* widget, int value) {
        if (value > 0)
            widget->resize(twips(this, value), widget->height());
    };
    // With panels, the controls sit at the panel's corner and the panel is moved to the origin;
    // without panels, the controls themselves are shifted by the origin.
    const QPoint controlsOrigin = m_options.addressPanels ? QPoint(0, 0) : origin;
    auto setLeft = [this, controlsOrigin](QWidget* widget, int value) {
        widget->move(controlsOrigin.x() + twips(this, value), widget->y());
    };

    // The places below the tab row stay those of the design.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_textList), static_cast<QWidget*>(m_pictureList)})
        widget->move(controlsOrigin);
    m_cmdEdit->move(m_cmdEdit->x(), controlsOrigin.y() + twips(this, kFirstButtonTop));
    m_cmdDeleteAdresse->move(m_cmdDeleteAdresse->x(),
                             controlsOrigin.y() + twips(this, kSecondButtonTop));
    m_cmdWesenAdd->move(m_cmdWesenAdd->x(), controlsOrigin.y() + twips(this, kFirstButtonTop));
    m_cmdWesenDel->move(m_cmdWesenDel->x(), controlsOrigin.y() + twips(this, kSecondButtonTop));
    m_preview->move(m_preview->x(), controlsOrigin.y() + twips(this, kPreviewTop));

    // For a tab of 6000 by 2548 twips: lists 2078 twips high and 4300 wide, preview 1278 high,
    // buttons and preview 4500 from the left, panels 5880 by 2118. A tab only 400 twips high gives
    // negative heights, which are skipped.
    setHeight(m_textList, h - 470);
    setHeight(m_pictureList, h - 470);
    setHeight(m_preview, h - 1270);
    setLeft(m_cmdEdit, w - 1500);
    setLeft(m_cmdDeleteAdresse, w - 1500);
    setLeft(m_cmdWesenAdd, w - 1500);
    setLeft(m_cmdWesenDel, w - 1500);
    setLeft(m_preview, w - 1500);
    setWidth(m_pictureList, w - 1700);
    setWidth(m_textList, w - 1700);
    if (m_options.addressPanels) {
        m_textPanel->move(origin);
        m_picturePanel->move(origin);
        setWidth(m_textPanel, w - 120);
        setWidth(m_picturePanel, w - 120);
        setHeight(m_textPanel, h - 430);
        setHeight(m_picturePanel, h - 430);
    }
}

// Twips are converted to pixels one value at a time for this widget.
void AddressTabs::placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(this, left), twips(this, top), twips(this, width),
                        twips(this, height));
}

void AddressTabs::resizeEvent(QResizeEvent* event)
{
    // The base class lays out its pages first, then the controls are fitted to the new size.
    QTabWidget::resizeEvent(event);
    fitToTab();
}

bool AddressTabs::eventFilter(QObject* watched, QEvent* event)
{
    // A resize or move of the text page means the page has its final place under the tab row, so
    // the fitting runs again; the event still goes on.
    if (watched == m_textPage &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        fitToTab();
        return QTabWidget::eventFilter(watched, event);
    }
    const bool onText = watched == m_textList || watched == m_textList->viewport();
    const bool onPictures = watched == m_pictureList || watched == m_pictureList->viewport();
    if (!onText && !onPictures)
        return QTabWidget::eventFilter(watched, event);

    try {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Delete, Enter and Insert are consumed so the list does not handle them as well.
            if (onText && key == Qt::Key_Delete) {
                deleteTextAddresses();
                return true;
            }
            if (onText && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                editTextAddresses();
                return true;
            }
            if (onPictures && key == Qt::Key_Delete) {
                deletePictureAddresses();
                return true;
            }
            if (onPictures && key == Qt::Key_Insert) {
                addPictureAddress();
                return true;
            }
            break;
        }
        // The preview follows on key release, when the list's own key press has already moved the
        // current row.
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (onPictures && (key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                               key == Qt::Key_Up || key == Qt::Key_Down))
                ShowBildAdresse();
            break;
        }
        case QEvent::MouseButtonDblClick:
            // A double click on a text row opens the editor, as cmdEdit does.
            if (onText && watched == m_textList->viewport()) {
                editTextAddresses();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // On mouse release the click has already changed the current row, so that row is the
            // one previewed.
            if (onPictures && watched == m_pictureList->viewport())
                ShowBildAdresse();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
    return QTabWidget::eventFilter(watched, event);
}

} // namespace zerin
