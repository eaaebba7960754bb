/*
 * Shows the recurring timer list of one level. Nothing loads until setLngBETimer gives the level:
 * Form_Load then sets the title, tooltips and columns and does a full fill. TimerListFill does all
 * the filling. The 2-second tick asks only for icons, while reloads come from the refresh action,
 * date-column clicks and deletes. New and edit actions configure the one shared entry editor found
 * or created through WindowRegistry. Deletes run one SQL statement per row and then reload, which
 * also restarts the refresh that they stopped.
 */
#include "frmBalanceTimer2.h"

#include "Database.h"
#include "PrintTimerBE.h"
#include "Prompt.h"
#include "RecurringStatus.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

const QString kEditorForm = QStringLiteral("frmBalanceTimer2Edit");

// buildList places this text beneath the list.
const char* const kRuleText =
    "TIMER BE 2 BIS BE 7\n\n"
    "JEDER EINTRAG LEGT FEST, AN WELCHEN TAGEN UND ZU WELCHEN ZEITEN EINE BALANCIERUNG DER "
    "BETRIEBSEBENE FÄLLIG IST, WIE LANGE SIE DAUERT, VON WANN BIS WANN DER EINTRAG GILT, MIT "
    "WELCHEN DATEIEN SIE LÄUFT UND AN WELCHE ADRESSEN SIE GEHT.\n\n"
    "BE 3 BALANCIERT MIT BILDERN, BE 2, BE 4, BE 5, BE 6 UND BE 7 MIT DATEIEN.\n\n"
    "GRÜN: JETZT FÄLLIG. ROT: ABGELAUFEN. GELB: WARTET.";

// The tooltips name the level once it is known.
TimerListDesign design()
{
    TimerListDesign d;
    d.formName = QStringLiteral("frmBalanceTimer2");
    d.caption = QStringLiteral("Timer BE 2");
    d.icon = QStyle::SP_FileDialogDetailedView;
    d.deleteTip = QStringLiteral("Markierte Einträge löschen");
    d.previewTip = QStringLiteral("Seitenansicht Timer BE");
    d.printTip = QStringLiteral("Druck Timer BE");
    // The column heads count from 1.
    d.firstColumnNumber = 1;
    return d;
}

} // namespace

frmBalanceTimer2::frmBalanceTimer2(QWidget* parent) : TimerListFrame(design(), parent)
{
    // The rule text lies beneath the list at nearly its place and size.
    buildList(QString::fromUtf8(kRuleText));
    m_fill = std::make_unique<TimerListFill>(lvwTimerListe(), timTimerRefresh());
    resize(twips(this, 9555), twips(this, 6600));
}

frmBalanceTimer2::~frmBalanceTimer2() = default;

void frmBalanceTimer2::setLngBETimer(qint32 level)
{
    // Later calls are ignored, so the level and the load happen only once.
    if (m_loaded)
        return;
    m_level = level;
    m_loaded = true;
    // Form_Load reads m_level, so the level must be set before this call.
    Form_Load();
}

void frmBalanceTimer2::Form_Load()
{
    // The wait cursor lasts for the whole load, including the first fill.
    const WaitCursor wait;
    trapped(MsgIcon::Critical, [this] {
        setWindowTitle(timerListCaption(m_level));
        const QString level = QString::number(m_level);
        // The actions are found by object name, and a missing action is skipped.
        if (QAction* a = toolbar()->findChild<QAction*>(QStringLiteral("preview")))
            a->setToolTip(QStringLiteral("Seitenansicht Timer BE ") + level);
        if (QAction* a = toolbar()->findChild<QAction*>(QStringLiteral("print")))
            a->setToolTip(QStringLiteral("Druck Timer BE ") + level);

        static const TimerListColumn columns[] = {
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
        setUpColumns(columns, QAbstractItemView::ExtendedSelection);
        QTreeWidget* list = lvwTimerListe();
        // The ninth column carries nothing; the entry's number is in the key.
        list->setColumnHidden(8, true);
        list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        AktualisierenTimerListe();
    });
}

void frmBalanceTimer2::fillList(bool reload, bool iconsOnly)
{
    // FillTimer2Liste may set iconsOnly to false when it reloads, for example on the 151st tick.
    // The check below sees that change because it reads the same local copy.
    m_fill->FillTimer2Liste(reload, iconsOnly, m_level);
    // Rows that came anew keep the order the user chose by a column's texts.
    if (!iconsOnly)
        keepColumnSort();
}

void frmBalanceTimer2::AktualisierenTimerListe()
{
    trapped(MsgIcon::Critical, [this] { fillList(true, false); });
}

void frmBalanceTimer2::refreshTick()
{
    // Usually only the icons change, but every 151st tick reloads and refills all the texts.
    fillList(false, true);
}

// ---- Toolbar, clicks --------------------------------------------------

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
            // The second argument is 0 for preview and 1 for print.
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
        // Any earlier sort by column text is dropped before the new order applies.
        dropColumnSort();
        QString& sort = m_fill->strTimer2Sort;
        if (column == 2 || column == 3) {
            const QString asc =
                column == 2 ? QStringLiteral("AnfangDatumAsc") : QStringLiteral("EndeDatumAsc");
            const QString desc =
                column == 2 ? QStringLiteral("AnfangDatumDesc") : QStringLiteral("EndeDatumDesc");
            // The first click on a date column sorts ascending, and a click on the column that is
            // already ascending sorts descending. For example, "AnfangDatumDesc" followed by a
            // click on column 2 gives "AnfangDatumAsc", and a click on column 3 gives
            // "EndeDatumAsc".
            sort = sort == asc ? desc : asc;
            // The order lives in the SQL, so only a reload applies it.
            fillList(true, false);
            return;
        }
        // Heads count from 1 and tree columns from 0, so head 4 sorts tree column 3.
        sortByColumnText(column - 1);
    });
}

// ---- The editor -------------------------------------------------------------

void frmBalanceTimer2::openEditor(qint32 level, bool isNew)
{
    // A new entry is passed as ID 0.
    qint32 id = 0;
    if (!isNew) {
        const QTreeWidget* list = lvwTimerListe();
        const QTreeWidgetItem* first = nullptr;
        // Takes the first selected row in list order, not the current row. Without a selection
        // nothing opens.
        for (int i = 0; i < list->topLevelItemCount() && !first; ++i) {
            if (list->topLevelItem(i)->isSelected())
                first = list->topLevelItem(i);
        }
        if (!first)
            return;
        id = TimerListFill::entryNumber(first);
    }

    // One editor serves every list; until it is part of the program, nothing
    // opens.
    WindowRegistry& registry = WindowRegistry::instance();
    // value(0) gives null when no editor window is open.
    QWidget* window = registry.windowsOfForm(kEditorForm).value(0);
    if (!window) {
        if (!registry.hasFactory(kEditorForm))
            return;
        window = registry.create(kEditorForm);
    }
    // A window that is not an IRecurringEntryEditor opens nothing.
    auto* editor = dynamic_cast<IRecurringEntryEditor*>(window);
    if (!editor)
        return;
    const QString caption = timerListCaption(level);
    // Level, calling form and ID are set before Init_Form. Only an edit then loads the stored
    // entry with init_Datei_Timer and init_Timer.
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
    // Always opens the editor for level 3, whatever the list's level.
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
    const QTreeWidget* list = lvwTimerListe();
    try {
        if (list->selectedItems().isEmpty())
            return;
        if (MsgBox(QStringLiteral("Wollen Sie die markierten Einträge aus dem Timer löschen?"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return;
        // The refresh stays off while rows are deleted. The reload below restarts it when its fill
        // pass ends.
        setListRefreshEnabled(false);
        const QString statement = timer3 ? QStringLiteral("Delete from Timer3 where Timer3ID = ")
                                         : QStringLiteral("Delete from Timer2 where Timer2ID = ");
        for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // One statement per selected row, keyed by the entry number from its key.
            if (item->isSelected())
                ExecuteSQL(statement + QString::number(TimerListFill::entryNumber(item)));
        }
        AktualisierenTimerListe();
    } catch (const std::exception& e) {
        // A failure still reloads, so the list matches the table and the refresh runs again before
        // the error shows.
        AktualisierenTimerListe();
        showError(e, MsgIcon::Critical);
    }
}

void frmBalanceTimer2::deleteFinished(bool timer3)
{
    QTreeWidget* list = lvwTimerListe();
    try {
        // With an empty list the user is told, and the refresh is left untouched.
        if (list->topLevelItemCount() == 0) {
            MsgBox(QStringLiteral("Es sind keine Dateien vorhanden"), MsgButtons::OK,
                   MsgIcon::Information);
            return;
        }
        if (MsgBox(QStringLiteral("Wollen sie alle abgearbeiteten Dateien löschen?"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return;
        setListRefreshEnabled(false);
        int count = 0;
        for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            // Uses the status the last fill pass stored on the row, not a fresh judgement. A row
            // that has never been iconed reads 0 and is skipped.
            if (item->data(0, kTimerStatusRole).toInt() != kStatusFinished)
                continue;
            const QString number = QString::number(TimerListFill::entryNumber(item));
            // For Timer2 the statement is also bound to this level's BE, so an ID from another
            // level deletes nothing.
            const QString sql =
                timer3 ? QStringLiteral("Delete from Timer3 where Timer3ID = ") + number
                       : QStringLiteral("Delete from Timer2 where BE = ") +
                             QString::number(m_level) + QStringLiteral(" AND Timer2ID = ") + number;
            // Only a row whose entry is gone leaves the list and counts.
            if (!ExecuteSQL(sql))
                continue;
            // forget must come before delete, or the fill keeps a pointer to the freed row.
            m_fill->forget(item);
            delete item;
            ++count;
        }
        if (count == 0) {
            MsgBox(QStringLiteral("Es sind keine Dateien abgearbeitet!"), MsgButtons::OK,
                   MsgIcon::Information);
            // No reload follows here, so the refresh is turned back on directly.
            setListRefreshEnabled(true);
            return;
        }
        // The reload restores the refresh before the count is reported.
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
    // On level 3 this deletes from Timer3.
    deleteMarked(m_level == 3);
}

void frmBalanceTimer2::DeleteTimer3()
{
    deleteMarked(true);
}

void frmBalanceTimer2::DeleteErledigteTimer2()
{
    // Always deletes Timer2 rows of this level.
    deleteFinished(false);
}

void frmBalanceTimer2::DeleteErledigteTimer3()
{
    deleteFinished(true);
}

void frmBalanceTimer2::SelectAllTimer2()
{
    selectAllRows();
}

// ---- Size and unload ----------------------------------------------------------

void frmBalanceTimer2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list's height follows the window's height, less twips(this, 900).
    const int listHeight = height() - twips(this, 900);
    placeList(twips(this, 480), listHeight, {twips(this, 90), twips(this, 540)}, listHeight);
}

void frmBalanceTimer2::Form_Unload()
{
    // The refresh stops first, so no tick runs while other windows are updated.
    setListRefreshEnabled(false);
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
    WindowRegistry& registry = WindowRegistry::instance();
    // Only windows registered as frmBalance1 or frmBalance2, compared in upper case, that
    // implement ILevelWindow get init_Patient.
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
    // The flag makes Form_Unload run once even when the close event comes more than once.
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

} // namespace zerin
