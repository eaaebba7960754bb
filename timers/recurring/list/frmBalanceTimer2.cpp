#include "frmBalanceTimer2.h"

#include "Database.h"
#include "DesignFit.h"
#include "PrintTimerBE.h"
#include "Prompt.h"
#include "RecurringStatus.h"
#include "RuleText.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "VbTimer.h"
#include "WaitCursor.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

constexpr int kRefreshMs = 2000;
const QString kEditorForm = QStringLiteral("frmBalanceTimer2Edit");

// Grey of the window and of the hidden rule text (&HC0C0C0).
const QColor kGrey(0xC0, 0xC0, 0xC0);

const char* const kRuleText =
    "TIMER BE 2 BIS BE 7\n\n"
    "JEDER EINTRAG LEGT FEST, AN WELCHEN TAGEN UND ZU WELCHEN ZEITEN EINE BALANCIERUNG DER "
    "BETRIEBSEBENE FÄLLIG IST, WIE LANGE SIE DAUERT, VON WANN BIS WANN DER EINTRAG GILT, MIT "
    "WELCHEN DATEIEN SIE LÄUFT UND AN WELCHE ADRESSEN SIE GEHT.\n\n"
    "BE 3 BALANCIERT MIT BILDERN, BE 2, BE 4, BE 5, BE 6 UND BE 7 MIT DATEIEN.\n\n"
    "GRÜN: JETZT FÄLLIG. ROT: ABGELAUFEN. GELB: WARTET.";

} // namespace

frmBalanceTimer2::frmBalanceTimer2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBalanceTimer2"));
    registerWindow(this, objectName());
    setWindowTitle(QStringLiteral("Timer BE 2"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, kGrey);
        setPalette(p);
        setAutoFillBackground(true);
    }

    m_refresh = new VbTimer(this);
    m_refresh->setObjectName(QStringLiteral("timTimerRefresh"));
    connect(m_refresh, &VbTimer::tick, this, &frmBalanceTimer2::refreshTick);

    buildToolbar();
    buildList();
    m_fill = std::make_unique<TimerListFill>(m_list, m_refresh);
    resize(twips(this, 9555), twips(this, 6600));
}

frmBalanceTimer2::~frmBalanceTimer2()
{
    m_refresh->setInterval(0);
}

void frmBalanceTimer2::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(20, 20));
    QStyle* s = style();
    struct Button
    {
        const char* key;
        QString tooltip;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"new", QStringLiteral("Neuer Eintrag"), QStyle::SP_FileIcon},
        {"edit", QStringLiteral("Eintrag bearbeiten"), QStyle::SP_FileDialogDetailedView},
        {"delete", QStringLiteral("Markierte Einträge löschen"), QStyle::SP_TrashIcon},
        {"deletecomplete", QStringLiteral("Abgearbeitete Einträge löschen"),
         QStyle::SP_DialogDiscardButton},
        {"preview", QStringLiteral("Seitenansicht Timer BE"), QStyle::SP_FileDialogContentsView},
        {"print", QStringLiteral("Druck Timer BE"), QStyle::SP_DialogSaveButton},
        {"aktualisieren", QStringLiteral("Aktualisieren"), QStyle::SP_BrowserReload},
        {"close", QStringLiteral("Schließen"), QStyle::SP_DialogCloseButton},
    };
    for (const Button& b : buttons) {
        addToolbarKey(m_toolbar, QString::fromLatin1(b.key), s->standardIcon(b.icon), b.tooltip,
                      b.tooltip, [this](const QString& key) { toolbarButtonClick(key); });
    }
}

void frmBalanceTimer2::buildList()
{
    // The rule text lies beneath the list at nearly its place and size.
    m_txtRegel = makeRuleText(this, QString::fromUtf8(kRuleText));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwTimerListe"));
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_level == 3)
            EditTimer3();
        else
            EditTimer2();
    });
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { columnClick(section + 1); });
}

void frmBalanceTimer2::setLngBETimer(qint32 level)
{
    if (m_loaded)
        return;
    m_level = level;
    m_loaded = true;
    Form_Load();
}

void frmBalanceTimer2::Form_Load()
{
    const WaitCursor wait;
    trapped(MsgIcon::Critical, [this] {
        setWindowTitle(timerListCaption(m_level));
        const QString level = QString::number(m_level);
        if (QAction* a = m_toolbar->findChild<QAction*>(QStringLiteral("preview")))
            a->setToolTip(QStringLiteral("Seitenansicht Timer BE ") + level);
        if (QAction* a = m_toolbar->findChild<QAction*>(QStringLiteral("print")))
            a->setToolTip(QStringLiteral("Druck Timer BE ") + level);

        struct Column
        {
            const char* caption;
            int width;
            Qt::Alignment alignment;
        };
        const Column columns[] = {
            {"Dateien", 2000, Qt::AlignLeft},
            {"Balancierungsbeginn", 1700, Qt::AlignLeft},
            {"Balancierungsende", 1700, Qt::AlignLeft},
            {"Häufigkeit", 3500, Qt::AlignLeft},
            {"Häufigkeit pro Tag", 3800, Qt::AlignLeft},
            {"Dauer", 1200, Qt::AlignLeft},
            {"Text-Adressen-Feld", 4000, Qt::AlignLeft},
            {"Bild-Adressen-Feld", 4000, Qt::AlignLeft},
            {"ID", 0, Qt::AlignRight},
        };
        QStringList captions;
        for (const Column& c : columns)
            captions << QString::fromUtf8(c.caption);
        m_list->setColumnCount(int(captions.size()));
        m_list->setHeaderLabels(captions);
        for (int i = 0; i < int(captions.size()); ++i) {
            setColumnTwips(m_list, i, columns[i].width);
            m_list->headerItem()->setTextAlignment(i, columns[i].alignment | Qt::AlignVCenter);
        }
        // The ninth column carries nothing; the entry's number is in the key.
        m_list->setColumnHidden(8, true);

        m_list->setRootIsDecorated(false);
        m_list->setUniformRowHeights(true);
        m_list->setAllColumnsShowFocus(true);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_list->setSortingEnabled(false);
        m_list->header()->setSectionsClickable(true);
        m_list->header()->setSortIndicatorShown(false);
        m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        AktualisierenTimerListe();
    });
}

void frmBalanceTimer2::fillList(bool reload, bool iconsOnly)
{
    m_fill->FillTimer2Liste(reload, iconsOnly, m_level);
    // Rows that came anew keep the order the user chose by a column's texts.
    if (!iconsOnly && m_sortedByText)
        m_list->sortItems(m_sortColumn, m_sortOrder);
}

void frmBalanceTimer2::AktualisierenTimerListe()
{
    trapped(MsgIcon::Critical, [this] { fillList(true, false); });
}

void frmBalanceTimer2::refreshTick()
{
    fillList(false, true);
}

void frmBalanceTimer2::setListRefreshEnabled(bool enabled)
{
    m_refresh->setInterval(enabled ? kRefreshMs : 0);
}

void frmBalanceTimer2::Form_Activate()
{
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

// ---- Toolbar, keys, clicks --------------------------------------------------

void frmBalanceTimer2::toolbarButtonClick(const QString& key)
{
    trapped(MsgIcon::None, [this, &key] {
        const bool three = m_level == 3;
        if (key == u"new") {
            three ? NewTimer3() : NewTimer2();
        } else if (key == u"edit") {
            three ? EditTimer3() : EditTimer2();
        } else if (key == u"delete") {
            three ? DeleteTimer3() : DeleteTimer2();
        } else if (key == u"deletecomplete") {
            three ? DeleteErledigteTimer3() : DeleteErledigteTimer2();
        } else if (key == u"preview") {
            PrintTimerBE(this, 0, false, three ? 3 : m_level);
        } else if (key == u"print") {
            PrintTimerBE(this, 1, false, three ? 3 : m_level);
        } else if (key == u"close") {
            frameOf(this)->close();
        } else if (key == u"aktualisieren") {
            AktualisierenTimerListe();
        }
    });
}

void frmBalanceTimer2::columnClick(int column)
{
    trapped(MsgIcon::Critical, [this, column] {
        m_sortedByText = false;
        QString& sort = m_fill->strTimer2Sort;
        if (column == 2 || column == 3) {
            const QString asc = column == 2 ? QStringLiteral("AnfangDatumAsc")
                                            : QStringLiteral("EndeDatumAsc");
            const QString desc = column == 2 ? QStringLiteral("AnfangDatumDesc")
                                             : QStringLiteral("EndeDatumDesc");
            sort = sort == asc ? desc : asc;
            fillList(true, false);
            return;
        }
        const int index = column - 1;
        // The sort key starts as the first column, ascending.
        m_sortOrder = m_sortColumn == index && m_sortOrder == Qt::AscendingOrder
                          ? Qt::DescendingOrder
                          : Qt::AscendingOrder;
        m_sortColumn = index;
        m_sortedByText = true;
        m_list->sortItems(m_sortColumn, m_sortOrder);
    });
}

bool frmBalanceTimer2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        bool handled = true;
        trapped(MsgIcon::Critical, [&] {
            switch (key->key()) {
            case Qt::Key_Delete:
                DeleteTimer2();
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EditTimer2();
                break;
            case Qt::Key_Insert:
                NewTimer2();
                break;
            case Qt::Key_A:
                if (mods == Qt::ControlModifier)
                    SelectAllTimer2();
                else
                    handled = false;
                break;
            default:
                handled = false;
            }
        });
        if (handled) {
            m_list->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The editor -------------------------------------------------------------

void frmBalanceTimer2::openEditor(qint32 level, bool isNew)
{
    qint32 id = 0;
    if (!isNew) {
        const QTreeWidgetItem* first = nullptr;
        for (int i = 0; i < m_list->topLevelItemCount() && !first; ++i) {
            if (m_list->topLevelItem(i)->isSelected())
                first = m_list->topLevelItem(i);
        }
        if (!first)
            return;
        id = TimerListFill::entryNumber(first);
    }

    // One editor serves every list; until it is part of the program, nothing
    // opens.
    WindowRegistry& registry = WindowRegistry::instance();
    QWidget* window = registry.windowsOfForm(kEditorForm).value(0);
    if (!window) {
        if (!registry.hasFactory(kEditorForm))
            return;
        window = registry.create(kEditorForm);
    }
    auto* editor = dynamic_cast<IRecurringEntryEditor*>(window);
    if (!editor)
        return;
    const QString caption = timerListCaption(level);
    editor->setLngBETimer(level);
    editor->setCallingForm(this);
    editor->setLngTimerID(id);
    editor->setAcceptCaption(isNew ? QStringLiteral("&Hinzufügen") : QStringLiteral("&Übernehmen"));
    editor->setCaption(caption + (isNew ? QStringLiteral(" neu") : QStringLiteral(" bearbeiten")));
    editor->Init_Form();
    if (!isNew) {
        editor->init_Datei_Timer(level);
        editor->init_Timer(level);
    }
    try {
        editor->showModal();
    } catch (const std::exception&) {
        // An error while the editor is shown is not reported.
    }
}

void frmBalanceTimer2::NewTimer2()
{
    trapped(MsgIcon::Critical, [this] { openEditor(m_level, true); });
}

void frmBalanceTimer2::NewTimer3()
{
    trapped(MsgIcon::Critical, [this] { openEditor(3, true); });
}

void frmBalanceTimer2::EditTimer2()
{
    trapped(MsgIcon::None, [this] { openEditor(m_level, false); });
}

void frmBalanceTimer2::EditTimer3()
{
    trapped(MsgIcon::None, [this] { openEditor(3, false); });
}

// ---- Deleting ---------------------------------------------------------------

void frmBalanceTimer2::deleteMarked(bool timer3)
{
    try {
        if (m_list->selectedItems().isEmpty())
            return;
        if (MsgBox(QStringLiteral("Wollen Sie die markierten Einträge aus dem Timer löschen?"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return;
        m_refresh->setInterval(0);
        const QString statement = timer3 ? QStringLiteral("Delete from Timer3 where Timer3ID = ")
                                         : QStringLiteral("Delete from Timer2 where Timer2ID = ");
        for (int i = m_list->topLevelItemCount() - 1; i >= 0; --i) {
            const QTreeWidgetItem* item = m_list->topLevelItem(i);
            if (item->isSelected())
                ExecuteSQL(statement + QString::number(TimerListFill::entryNumber(item)));
        }
        AktualisierenTimerListe();
    } catch (const std::exception& e) {
        AktualisierenTimerListe();
        showError(e, MsgIcon::Critical);
    }
}

void frmBalanceTimer2::deleteFinished(bool timer3)
{
    try {
        if (m_list->topLevelItemCount() == 0) {
            MsgBox(QStringLiteral("Es sind keine Dateien vorhanden"), MsgButtons::OK,
                   MsgIcon::Information);
            return;
        }
        if (MsgBox(QStringLiteral("Wollen sie alle abgearbeiteten Dateien löschen?"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return;
        m_refresh->setInterval(0);
        int count = 0;
        for (int i = m_list->topLevelItemCount() - 1; i >= 0; --i) {
            QTreeWidgetItem* item = m_list->topLevelItem(i);
            if (item->data(0, kTimerStatusRole).toInt() != kStatusFinished)
                continue;
            const QString number = QString::number(TimerListFill::entryNumber(item));
            const QString sql =
                timer3 ? QStringLiteral("Delete from Timer3 where Timer3ID = ") + number
                       : QStringLiteral("Delete from Timer2 where BE = ") +
                             QString::number(m_level) + QStringLiteral(" AND Timer2ID = ") + number;
            // Only a row whose entry is gone leaves the list and counts.
            if (!ExecuteSQL(sql))
                continue;
            m_fill->forget(item);
            delete item;
            ++count;
        }
        if (count == 0) {
            MsgBox(QStringLiteral("Es sind keine Dateien abgearbeitet!"), MsgButtons::OK,
                   MsgIcon::Information);
            m_refresh->setInterval(kRefreshMs);
            return;
        }
        AktualisierenTimerListe();
        MsgBox(QStringLiteral("Es wurde(n) ") + QString::number(count) +
                   (timer3 ? QStringLiteral(" Dateie(n) gelöscht.")
                           : QStringLiteral(" Datei(en) gelöscht.")),
               MsgButtons::OK, MsgIcon::Information);
    } catch (const std::exception& e) {
        AktualisierenTimerListe();
        showError(e, MsgIcon::Critical);
    }
}

void frmBalanceTimer2::DeleteTimer2()
{
    deleteMarked(m_level == 3);
}

void frmBalanceTimer2::DeleteTimer3()
{
    deleteMarked(true);
}

void frmBalanceTimer2::DeleteErledigteTimer2()
{
    deleteFinished(false);
}

void frmBalanceTimer2::DeleteErledigteTimer3()
{
    deleteFinished(true);
}

void frmBalanceTimer2::SelectAllTimer2()
{
    if (m_list->topLevelItemCount() > 0)
        m_list->selectAll();
}

// ---- Size and unload ----------------------------------------------------------

void frmBalanceTimer2::placeControls()
{
    m_toolbar->setGeometry(0, 0, width(), twips(this, 420));
    const QRect listRect(twips(this, 30), twips(this, 480), width() - twips(this, 180),
                         height() - twips(this, 900));
    // A size that cannot be taken (a window shrunk to nothing) is skipped.
    if (listRect.width() > 0 && listRect.height() > 0) {
        m_list->setGeometry(listRect);
        m_txtRegel->setGeometry(QRect(QPoint(twips(this, 90), twips(this, 540)), listRect.size()));
    }
}

void frmBalanceTimer2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void frmBalanceTimer2::Form_Unload()
{
    m_refresh->setInterval(0);
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
    WindowRegistry& registry = WindowRegistry::instance();
    for (QWidget* w : registry.windows()) {
        const QString form = registry.formName(w).toUpper();
        if (form != u"FRMBALANCE1" && form != u"FRMBALANCE2")
            continue;
        if (auto* level = dynamic_cast<ILevelWindow*>(w))
            level->init_Patient();
    }
}

void frmBalanceTimer2::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

} // namespace zerin
