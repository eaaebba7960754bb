/*
 * Builds the analysis list panel: a one-column tree of terms and four buttons that append the
 * host's current term, remove the current entry, empty the list or save it. Each entry carries a
 * key in Qt::UserRole, so a keyed term is listed only once. Saving asks for a name and checks for
 * an existing shared object through AnalysisStore. It then stores the list and refreshes the
 * calling level window and the other open windows of the levels that list shared objects. The
 * options choose the layout, double-click removal, upper-casing and the edit-block check.
 */
#include "AnalysisPanel.h"

#include "AddressCombo.h"
#include "AnalysisStore.h"
#include "DesignFit.h"
#include "LevelWindowBroadcast.h"
#include "ModZerin.h"
#include "PanelHost.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

constexpr int kKeyRole = Qt::UserRole;

// The levels whose windows list the shared file objects a save creates.
bool listsSharedObjects(int level)
{
    // Only windows of these levels are refreshed after a save; windows of other levels are left
    // alone.
    return level == 1 || level == 2 || level == 4 || level == 6 || level == 7;
}

// Geometry is given in twips and converted through twips() for the parent.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(twips(parent, left), twips(parent, top), twips(parent, width),
                        twips(parent, height));
    return button;
}

} // namespace

AnalysisPanel::AnalysisPanel(IPanelHost* host, AnalysisPanelOptions options, QWidget* parent)
    : QWidget(parent), m_host(host), m_options(std::move(options))
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwAnalyse"));
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({QStringLiteral("Datei-Objekte")});
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColumnTwips(m_list, 0, 3000);
    keepFirstCaptionWhole(m_list);
    m_list->setRootIsDecorated(false);
    // The column keeps its own width; a wider list shows empty room beside it.
    m_list->header()->setStretchLastSection(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformRowHeights(true);

    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setObjectName(QStringLiteral("Picture2"));
    m_command4 =
        makeButton(m_buttonPanel, QStringLiteral("Command4"), QStringLiteral("<"), 90, 0, 420, 285);
    m_command6 = makeButton(m_buttonPanel, QStringLiteral("Command6"), QStringLiteral(">"), 90, 315,
                            420, 285);
    m_command5 = makeButton(m_buttonPanel, QStringLiteral("Command5"), QStringLiteral("&Löschen"),
                            90, 630, 1035, 330);
    m_command9 = makeButton(m_buttonPanel, QStringLiteral("Command9"), QStringLiteral("&Speichern"),
                            90, 990, 1035, 330);
    m_buttonPanel->setMinimumSize(twips(this, 1200), twips(this, 1350));

    // A vertical layout puts Picture2 below the list and a horizontal one beside it. The list
    // takes all extra room (stretch 1), and the panel keeps its size.
    auto* layout = m_options.buttonsBelow ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                          : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(twips(this, 60));
    layout->addWidget(m_list, 1);
    layout->addWidget(m_buttonPanel, 0);

    connect(m_command4, &QPushButton::clicked, this, &AnalysisPanel::addCurrentTerm);
    connect(m_command6, &QPushButton::clicked, this, &AnalysisPanel::removeCurrentEntry);
    connect(m_command5, &QPushButton::clicked, this, &AnalysisPanel::clear);
    connect(m_command9, &QPushButton::clicked, this, &AnalysisPanel::save);
    if (m_options.doubleClickRemoves)
        m_list->viewport()->installEventFilter(this);
}

bool AnalysisPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A double click anywhere on the list acts on its current entry, as ">".
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        removeCurrentEntry();
        // Returning true consumes the double click, so the tree does no handling of its own for
        // it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int AnalysisPanel::count() const
{
    return m_list->topLevelItemCount();
}

QStringList AnalysisPanel::texts() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << m_list->topLevelItem(i)->text(0);
    return out;
}

QStringList AnalysisPanel::keys() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << m_list->topLevelItem(i)->data(0, kKeyRole).toString();
    return out;
}

bool AnalysisPanel::addEntry(const QString& text, const QString& key)
{
    // Only a non-empty key is looked up among the listed keys, so entries added with an empty key
    // may repeat.
    if (!key.isEmpty() && keys().contains(key))
        return false;
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, key);
    m_list->addTopLevelItem(item);
    return true;
}

void AnalysisPanel::addCurrentTerm()
{
    // Without a host there is no current term, and the user gets the same hint as when nothing is
    // chosen.
    const auto term = m_host ? m_host->currentTerm() : std::nullopt;
    if (!term) {
        MsgBox(QStringLiteral("Wählen Sie erst eine Datei aus!"), MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    // A term already listed stays listed once; nothing is said.
    addEntry(term->text, term->key);
}

void AnalysisPanel::removeCurrentEntry()
{
    QTreeWidgetItem* current = m_list->currentItem();
    if (!current)
        return;
    // The position is taken before the delete and reused afterwards: the entry that moved up into
    // it becomes current, or else the new last entry. Example: with three entries, deleting the
    // third (position 2) leaves two, and qMin(2, 1) selects the second.
    const int position = m_list->indexOfTopLevelItem(current);
    delete current;
    if (count() > 0) {
        QTreeWidgetItem* next = m_list->topLevelItem(qMin(position, count() - 1));
        m_list->setCurrentItem(next);
        next->setSelected(true);
    }
}

void AnalysisPanel::clear()
{
    m_list->clear();
}

void AnalysisPanel::save()
{
    try {
        if (m_options.checkEditBlocked && IsEditBlocked())
            return;
        const QString proposal =
            m_options.defaultNamePrefix + (m_combo ? m_combo->patientText() : QString());
        const QString answer = InputBox(QStringLiteral("Name der Analyse"),
                                        QStringLiteral("Speichern Analyse"), proposal);
        // Example: an answer "  abc " becomes "  ABC " here and "ABC" below. The lookup and the
        // store get the first form; the question and the calling window get the second.
        const QString name = vbUCase(answer).left(255);
        // The stored name has no blanks at its ends: blanks alone are no name.
        const QString storedName = name.trimmed();
        if (storedName.isEmpty())
            return;

        // The caller's widget is held through a QPointer, so a window that closes during the
        // refresh reads as null instead of being used.
        QPointer<QWidget> callerWidget = m_host ? m_host->hostWidget() : nullptr;
        ILevelWindow* caller = m_host ? m_host->hostLevelWindow() : nullptr;

        // Only the question depends on this lookup; AnalysisStore::save replaces any shared object
        // of this name either way.
        if (AnalysisStore::findShared(name)) {
            // The question names the object that would go, as it is stored.
            if (MsgBox(QStringLiteral("Wollen Sie '") + storedName +
                           QStringLiteral("' überschreiben?"),
                       MsgButtons::YesNo, MsgIcon::Question,
                       QStringLiteral("Achtung")) != MsgResult::Yes)
                return;
        }

        QStringList terms = texts();
        // Upper-casing works on a copy, so the shown list keeps its own text.
        if (m_options.upperCaseTerms) {
            for (QString& term : terms)
                term = vbUCase(term);
        }
        const auto dateiNr = AnalysisStore::save(name, terms);
        // The list and the combo are emptied only after a successful store, so a failed save
        // leaves the user's entries in place.
        if (!dateiNr)
            return; // nothing changed; the failure was shown

        clear();
        if (m_combo)
            m_combo->clearPatient();

        // The saving window shows the new object, the others keep their own
        // selection; the windows are taken once, any of them may close meanwhile.
        if (caller && callerWidget) {
            caller->init_Datei_BE(storedName);
            // Checked again because init_Datei_BE may have closed the caller.
            if (callerWidget)
                caller->init_Dateibegriff(*dateiNr);
        }
        // A window that has already closed has a null widget and is skipped, along with the caller
        // itself.
        for (const LevelWindowRef& w : loadedLevelWindows()) {
            if (w.widget && w.widget != callerWidget && listsSharedObjects(w.level))
                w.window->init_Datei_BE(QString());
        }
    } catch (const std::exception& e) {
        // Any std::exception from the dialogs or the store is shown and ends the save.
        showError(e);
    }
}

} // namespace zerin
