/*
 * Holds the entries of one level between reloads and maps each entry to a row of the tree. A
 * reload runs the SQL in the order set by strTimer2Sort, resets the per-row caches and clears the
 * tree, so the next pass rebuilds every row. Rows are found by the key "idK" through m_items, and
 * m_rowItems and m_rowStatus cache the row and its shown status by entry index. A caller that
 * deletes a row must call forget first, or these caches keep a pointer to the deleted item.
 */
#include "TimerListFill.h"

#include "Clock.h"
#include "Database.h"
#include "GermanOrderItem.h"
#include "ListRefresh.h"
#include "ModZerin.h"
#include "Prompt.h"
#include "RecurringStatus.h"
#include "SqlLiterals.h"
#include "StatusIcons.h"
#include "TextUtil.h"

#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

// A pass after this many passes since the last reload reloads.
constexpr qint32 kPassesPerReload = 150;

// An empty or unknown sort falls back to ascending start date.
QString orderClause(const QString& sort)
{
    if (sort == u"AnfangDatumDesc")
        return QStringLiteral(" ORDER BY AnfangDatum DESC, EndeDatum DESC, Timer");
    if (sort == u"EndeDatumAsc")
        return QStringLiteral(" ORDER BY EndeDatum, AnfangDatum, Timer");
    if (sort == u"EndeDatumDesc")
        return QStringLiteral(" ORDER BY EndeDatum DESC, AnfangDatum, Timer");
    return QStringLiteral(" ORDER BY AnfangDatum, EndeDatum, Timer");
}

QString keyOf(qint32 id)
{
    return QString::number(id) + QChar(u'K');
}

} // namespace

TimerListFill::TimerListFill(QTreeWidget* list, VbTimer* refresh) : m_list(list), m_refresh(refresh)
{
}

QString TimerListFill::reloadQuery(qint32 level, const QString& sort)
{
    // The suffix completes the last sort key, which is "Timer" from orderClause. With the default
    // order at level 5 the statement ends "ORDER BY AnfangDatum, EndeDatum, Timer2ID;", and at
    // level 3 it ends with Timer3ID.
    const QString suffix = level == 3 ? QStringLiteral("3") : QStringLiteral("2");
    QString sql;
    if (level == 3)
        sql = QStringLiteral("SELECT * FROM Timer3 ");
    else
        sql = QStringLiteral("SELECT * FROM Timer2 WHERE BE = ") + SqlNumber(level, false, true) +
              QChar(u' ');
    return sql + orderClause(sort) + suffix + QStringLiteral("ID;");
}

qint32 TimerListFill::entryNumber(const QTreeWidgetItem* item)
{
    // A null item gives 0.
    return item ? qint32(vbVal(item->data(0, kTimerKeyRole).toString())) : 0;
}

void TimerListFill::forget(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The key is removed so the next pass cannot find the deleted item again.
    m_items.remove(item->data(0, kTimerKeyRole).toString());
    for (size_t i = 0; i < m_rowItems.size(); ++i) {
        if (m_rowItems[i] == item) {
            // The slot goes back to null and 0, so a later pass looks the entry up again by key
            // and builds a new row.
            m_rowItems[i] = nullptr;
            m_rowStatus[i] = 0;
        }
    }
}

void TimerListFill::reload(qint32 level)
{
    m_refreshCount = 0;
    if (level == 3)
        OpenBildRecordset();
    else
        OpenDateiRecordset(level);
    // The formats are read only at a reload, so the texts of later icon-only passes use the same
    // formats.
    m_formats = ColumnFormats::local();

    m_entries.clear();
    RecordsetPtr rs;
    // If the query yields no rows, m_entries stays empty but the list still counts as loaded.
    if (OpenRecordset(rs, reloadQuery(level, strTimer2Sort)) == QueryStatus::Rows) {
        m_entries.reserve(size_t(rs->recordCount()));
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            m_entries.push_back(entryFromRecord(*rs, level));
    }
    m_loaded = true;
    m_items.clear();
    // The caches are resized to the new entries, all empty, because indexes from the old entries
    // no longer match.
    m_rowItems.assign(m_entries.size(), nullptr);
    m_rowStatus.assign(m_entries.size(), 0);
    // m_items is emptied before the tree deletes its items, so no key points at a deleted row.
    m_list->clear();
}

void TimerListFill::fillTexts(QTreeWidgetItem* item, const RecurringEntry& e, qint32 level) const
{
    const auto nameOf = [level](qint32 n) { return level == 3 ? BildName(n) : DateiName(n); };
    item->setText(0, objectsText(e.dateiNrListe, nameOf));
    item->setText(1, startText(e, m_formats));
    item->setText(2, endText(e, m_formats));
    item->setText(3, frequencyText(e));
    item->setText(4, perDayText(e, m_formats));
    item->setText(5, durationText(e));
    item->setText(6, addressText(e.textAdressenFeld));
    item->setText(7, addressText(e.bildAdressenFeld));
}

void TimerListFill::FillTimer2Liste(bool& blnReload, bool& blnIconsOnly, qint32 lngEbene)
{
    // The refresh runs again whatever way the pass is left.
    const ListRefreshPause pause(m_refresh);
    try {
        // The count rises before the test. After a reload sets it to 0, passes 1 to 150 keep the
        // entries, and pass 151 (151 > 150) reloads.
        ++m_refreshCount;
        if (blnReload || m_refreshCount > kPassesPerReload) {
            reload(lngEbene);
            blnIconsOnly = false;
        }
        // One moment for every entry of the pass.
        const PassMoment now = PassMoment::of(clock().now());
        // Nothing to show also counts as a good pass and re-arms the error message.
        if (!m_loaded || m_entries.empty()) {
            m_errorShown = false;
            return;
        }
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const RecurringEntry& e = m_entries[i];
            // This is a reference into the cache, so the assignments below store the row for later
            // passes.
            QTreeWidgetItem*& item = m_rowItems[i];
            if (!item) {
                const QString key = keyOf(e.id);
                item = m_items.value(key);
                if (!item) {
                    item = new GermanOrderItem;
                    item->setData(0, kTimerKeyRole, key);
                    m_list->addTopLevelItem(item);
                    m_items.insert(key, item);
                }
                // A new row has no status data, so it reads 0 and any nonzero status sets its icon
                // on this pass.
                m_rowStatus[i] = item->data(0, kTimerStatusRole).toInt();
            }
            const qint32 status = entryStatus(e, now);
            // Only a change of status touches the row's icon.
            if (m_rowStatus[i] != status) {
                m_rowStatus[i] = status;
                item->setData(0, kTimerStatusRole, status);
                item->setIcon(0, statusIcon(status));
            }
            if (!blnIconsOnly)
                fillTexts(item, e, lngEbene);
        }
        // A pass that ran to its end lets the next failure be shown again.
        m_errorShown = false;
    } catch (const std::exception& e) {
        if (!m_errorShown) {
            m_errorShown = true;
            showError(e);
        }
    }
}

} // namespace zerin
