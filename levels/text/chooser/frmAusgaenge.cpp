/*
 * Builds the modal output chooser by hand at fixed twip positions, fills it once on load, and
 * hands its text to the opener on OK. Addresses flow from readAusgaengeAddresses into the list,
 * from a chosen row through AusgaengeText::entry and addEntry into the text box, and from the text
 * box through ITextAddressTarget into the opener. Form_Load is guarded by m_loaded and runs from
 * showModal or the first show, so the entries and the opener must be set before either. Header
 * clicks sort through AusgaengeSort, and every resize re-places the controls against the right and
 * bottom edges.
 */
#include "frmAusgaenge.h"

#include "AusgaengeAddresses.h"
#include "CenterForm.h"
#include "DialogFrame.h"
#include "GermanOrderItem.h"
#include "MultiLineBox.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

// The window's size with its frame, in twips. The controls are placed against
// this outer size; the frame of a sizable window with a caption takes
// kFrameWidth across and kFrameHeight down of it.
constexpr int kWindowWidth = 7350;
constexpr int kWindowHeight = 5685;
// With these values the client area starts at 7350 − 120 = 7230 by 5685 − 405 = 5280 twips, the
// size the constructor resizes to.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 405;

// The list's column indices; ColKundeid is hidden but still holds the customer id, and
// AusgaengeSort counts columns by the same numbers.
enum Column
{
    ColKundeid = 0,
    ColName = 1,
    ColVorname = 2,
    ColGeburtstag = 3
};

// The add button's picture: an arrow pointing down from the list into the text.
QPixmap addArrowPixmap(qreal dpr)
{
    // The arrow is drawn in a 16-unit logical square; the pixmap's pixels are scaled by dpr while
    // the path keeps logical coordinates.
    const int side = 16;
    QPixmap pixmap(int(side * dpr), int(side * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(6, 1.5);
    arrow.lineTo(10, 1.5);
    arrow.lineTo(10, 7.5);
    arrow.lineTo(14, 7.5);
    arrow.lineTo(8, 14.5);
    arrow.lineTo(2, 7.5);
    arrow.lineTo(6, 7.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1.0));
    p.setBrush(QColor(40, 160, 40));
    p.drawPath(arrow);
    p.end();
    return pixmap;
}

QIcon addArrowIcon()
{
    QIcon icon;
    // Two resolutions, so a high-density screen takes the sharper picture.
    for (qreal dpr : {1.0, 2.0})
        icon.addPixmap(addArrowPixmap(dpr));
    return icon;
}

} // namespace

frmAusgaenge::frmAusgaenge(QWidget* parent) : QDialog(parent, dialogFlags(DialogBorder::Sizable))
{
    setObjectName(QStringLiteral("frmAusgaenge"));
    registerWindow(this, QStringLiteral("frmAusgaenge"));
    setWindowTitle(QStringLiteral("Ausgänge"));
    setModal(true);

    lvwAdressen = new QTreeWidget(this);
    lvwAdressen->setObjectName(QStringLiteral("lvwAdressen"));
    lvwAdressen->setColumnCount(4);
    lvwAdressen->setHeaderLabels({QStringLiteral("Kundeid"), QStringLiteral("Name/Adresse"),
                                  QStringLiteral("Vorname"), QStringLiteral("Geb.-Dat")});
    lvwAdressen->setRootIsDecorated(false);
    lvwAdressen->setUniformRowHeights(true);
    lvwAdressen->setAllColumnsShowFocus(true);
    lvwAdressen->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwAdressen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwAdressen->setColumnHidden(ColKundeid, true);
    lvwAdressen->setColumnWidth(ColName, twips(this, 2900));
    lvwAdressen->setColumnWidth(ColVorname, twips(this, 2600));
    lvwAdressen->setColumnWidth(ColGeburtstag, twips(this, 1200));
    QHeaderView* header = lvwAdressen->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The chosen row stays marked as clearly while the text box has the focus.
    QPalette palette = lvwAdressen->palette();
    // The inactive highlight colours are copied from the active ones.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    lvwAdressen->setPalette(palette);
    // The filter catches Enter in the list before the dialog's default button can answer it.
    lvwAdressen->installEventFilter(this);
    // Initial places in twips; layoutControls re-places them on each resize.
    lvwAdressen->setGeometry(twips(this, 120), twips(this, 75), twips(this, 7140),
                             twips(this, 3675));

    cmdAdressenAdd = new QPushButton(this);
    cmdAdressenAdd->setObjectName(QStringLiteral("cmdAdressenAdd"));
    cmdAdressenAdd->setIcon(addArrowIcon());
    cmdAdressenAdd->setIconSize(QSize(16, 16));
    // A picture without a caption: the tooltip and a screen reader say what
    // it does.
    cmdAdressenAdd->setToolTip(QStringLiteral("Adresse hinzufügen"));
    cmdAdressenAdd->setAccessibleName(QStringLiteral("Adresse hinzufügen"));
    cmdAdressenAdd->setGeometry(twips(this, 3405), twips(this, 3840), twips(this, 1170),
                                twips(this, 330));

    txtAdressenFeld = new QPlainTextEdit(this);
    txtAdressenFeld->setObjectName(QStringLiteral("txtAdressenFeld"));
    txtAdressenFeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    passTabOn(txtAdressenFeld);
    txtAdressenFeld->setGeometry(twips(this, 120), twips(this, 4215), twips(this, 7125),
                                 twips(this, 1065));

    cmdAccept = new QPushButton(QStringLiteral("OK"), this);
    cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    cmdAccept->setGeometry(twips(this, 4920), twips(this, 5325), twips(this, 1170),
                           twips(this, 330));

    cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(this, 6090), twips(this, 5325), twips(this, 1170),
                           twips(this, 330));

    connect(cmdAdressenAdd, &QPushButton::clicked, this, &frmAusgaenge::cmdAdressenAdd_Click);
    // A double click on a row adds it just as the add button does.
    connect(lvwAdressen, &QTreeWidget::itemDoubleClicked, this,
            &frmAusgaenge::cmdAdressenAdd_Click);
    connect(header, &QHeaderView::sectionClicked, this, &frmAusgaenge::lvwAdressen_ColumnClick);
    connect(cmdAccept, &QPushButton::clicked, this, &frmAusgaenge::cmdAccept_Click);
    // Esc and closing the window reject as well: none of them writes anything.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The client size is the outer size less the frame; the resize leads to resizeEvent and so to
    // layoutControls.
    resize(twips(this, kWindowWidth - kFrameWidth), twips(this, kWindowHeight - kFrameHeight));
}

void frmAusgaenge::setCallingForm(QWidget* opener)
{
    // Held as a QPointer, so it turns null if the opener is destroyed while the dialog is open.
    frmCallingForm = opener;
    if (!parentWidget())
        setDialogOwner(this, opener);
}

void frmAusgaenge::showModal()
{
    // Loaded before exec so the list and text are filled before the dialog appears; the load from
    // showEvent then does nothing.
    Form_Load();
    exec();
    // After exec returns, the dialog deletes itself at the next return to the event loop.
    deleteLater();
}

void frmAusgaenge::showEvent(QShowEvent* event)
{
    // Covers a plain show() without showModal; only the first load does anything.
    Form_Load();
    QDialog::showEvent(event);
}

void frmAusgaenge::Form_Load()
{
    // Any later call is a no-op, so an opener's values set after the first load never reach the
    // controls.
    if (m_loaded)
        return;
    m_loaded = true;
    try {
        fill_lvwAdressen();
        // The program's CR LF text is converted into the editor's own line form.
        txtAdressenFeld->setPlainText(fromCrLf(strAdressenFeld));
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
    // Placement runs even when filling threw, so a failed load still centres the dialog.
    placeOnOwner();
}

void frmAusgaenge::placeOnOwner()
{
    // The opener's top window comes first, then the parent's; the dialog is never centred on
    // itself.
    QWidget* owner = frmCallingForm ? frmCallingForm->window() : nullptr;
    if (!owner && parentWidget())
        owner = parentWidget()->window();
    if (owner && owner != this)
        CenterForm(this, owner);
}

void frmAusgaenge::fill_lvwAdressen()
{
    lvwAdressen->clear();
    auto* pseudo = new GermanOrderItem(lvwAdressen);
    // The pseudo-row has only a name, so AusgaengeText::entry turns it into the bare "Ausgänge".
    pseudo->setText(ColName, AusgaengeText::pseudoEntry());

    std::vector<AusgaengeAddress> rows;
    // The status is ignored: a failed or empty query leaves the list with the pseudo-row alone.
    readAusgaengeAddresses(rows);
    for (const AusgaengeAddress& row : rows) {
        auto* item = new GermanOrderItem(lvwAdressen);
        item->setText(ColKundeid, row.idKunde);
        item->setData(ColKundeid, Qt::UserRole, row.idKunde + u'K');
        item->setText(ColName, row.dtZuname);
        item->setText(ColVorname, row.dtVorname);
        item->setText(ColGeburtstag, row.dtGeburtstag);
    }
}

QString frmAusgaenge::adressenFeldText() const
{
    // The editor's text converted back to CR LF between lines.
    return toCrLf(txtAdressenFeld->toPlainText());
}

void frmAusgaenge::cmdAdressenAdd_Click()
{
    try {
        const QList<QTreeWidgetItem*> selected = lvwAdressen->selectedItems();
        // Without a selection the user is told and nothing changes.
        if (selected.isEmpty()) {
            MsgBox(QStringLiteral("Bitte wählen Sie eine Adresse aus!"), MsgButtons::OK,
                   MsgIcon::Information);
            return;
        }
        const QTreeWidgetItem* row = selected.first();
        const QString entry = AusgaengeText::entry(row->text(ColName), row->text(ColVorname),
                                                   row->text(ColGeburtstag));
        const QString text = adressenFeldText();
        const QString added = AusgaengeText::addEntry(text, entry);
        // An entry already present leaves the text and the cursor alone; e.g. "MEIER" added to
        // "MEIER HANS 01.01.1970" finds it inside the line.
        if (added == text)
            return;
        txtAdressenFeld->setPlainText(fromCrLf(added));
        // Show the new entry, which stands at the end.
        txtAdressenFeld->moveCursor(QTextCursor::End);
        txtAdressenFeld->ensureCursorVisible();
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

void frmAusgaenge::lvwAdressen_ColumnClick(int column)
{
    try {
        // Since the state starts as ascending by the name column, the first click on Name sorts
        // descending and a second one ascending.
        m_sort.click(column);
        lvwAdressen->sortItems(m_sort.column,
                               m_sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

void frmAusgaenge::cmdAccept_Click()
{
    try {
        // Null when the opener has gone or does not take text addresses; the dialog then stays
        // open.
        auto* target = dynamic_cast<ITextAddressTarget*>(frmCallingForm.data());
        if (!target) {
            MsgBox(QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"),
                   MsgButtons::OK, MsgIcon::Critical);
            return;
        }
        const QString text = adressenFeldText();
        // "Quelle1" receives the whole text unchanged; any other name replaces the opener's
        // address list.
        if (strControlName == QLatin1String("Quelle1")) {
            target->setQuelle1(text);
        } else {
            // The list is cleared before anything is added, so an empty text leaves it empty and
            // the dialog still accepts after the message.
            target->clearTextAddresses();
            if (text.isEmpty()) {
                MsgBox(QStringLiteral("Es wurden keine Ausgänge definiert!"), MsgButtons::OK,
                       MsgIcon::Information);
            } else {
                for (const QString& line : AusgaengeText::addressLines(text))
                    target->addTextAddress(line);
            }
        }
    } catch (const std::exception& e) {
        // The dialog stays open; what reached the opener's list stays there.
        showError(e, MsgIcon::Critical);
        return;
    }
    // Reached only when every step succeeded or the text was empty.
    accept();
}

bool frmAusgaenge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwAdressen && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the list adds the chosen row and keeps the focus in the list for the next one.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdAdressenAdd_Click();
            lvwAdressen->setFocus();
            return true; // no button of the dialog answers this Enter
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAusgaenge::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void frmAusgaenge::layoutControls()
{
    // Offsets measured from the outer right and bottom edges of the window.
    const auto fromRight = [this](int t) { return width() + twips(this, kFrameWidth - t); };
    const auto fromBottom = [this](int t) { return height() + twips(this, kFrameHeight - t); };
    // Negative sizes from a very small window are clamped to zero.
    const auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(left, top, qMax(0, width), qMax(0, height));
    };
    // The list keeps its left and top edge and stretches to the right and bottom.
    place(lvwAdressen, lvwAdressen->x(), lvwAdressen->y(), fromRight(400), fromBottom(2600));
    // The add button stays centred, its left edge 600 twips (about half its 1170) left of the
    // outer middle.
    place(cmdAdressenAdd, (width() + twips(this, kFrameWidth)) / 2 - twips(this, 600),
          fromBottom(2400), cmdAdressenAdd->width(), cmdAdressenAdd->height());
    place(txtAdressenFeld, txtAdressenFeld->x(), fromBottom(2000), fromRight(400),
          txtAdressenFeld->height());
    place(cmdAccept, fromRight(2630), fromBottom(850), cmdAccept->width(), cmdAccept->height());
    place(cmdCancel, fromRight(1450), fromBottom(850), cmdCancel->width(), cmdCancel->height());
}

} // namespace zerin
