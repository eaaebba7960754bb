#pragma once

#include "RecurringColumnTexts.h"
#include "RecurringEntry.h"

#include <QHash>
#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace zerin {

class VbTimer;

// The data roles of a row of a recurring timer list. The key ("12K") is also
// the row's tag.
inline constexpr int kTimerKeyRole = Qt::UserRole;
inline constexpr int kTimerStatusRole = Qt::UserRole + 1;

// Fills a recurring timer list (lvwTimerListe) and renews its status icons.
// A reload reads the level's entries and the object names once; every other
// pass walks the kept entries, judges them all at one moment and sets only
// the icons, reading no table. The list's refresh timer is off while a pass
// runs and back at 2000 ms when it ends.
class TimerListFill
{
public:
    TimerListFill(QTreeWidget* list, VbTimer* refresh);

    // blnReload forces a reload; a reload also happens on the 151st pass
    // after the last one. blnIconsOnly sets only the icons; a reload sets it
    // to false and fills everything. lngEbene is the level, 3 for Timer3.
    void FillTimer2Liste(bool& blnReload, bool& blnIconsOnly, qint32 lngEbene);

    // The order of the next reload: "AnfangDatumAsc", "AnfangDatumDesc",
    // "EndeDatumAsc" or "EndeDatumDesc"; empty until the user first sorts.
    QString strTimer2Sort;

    qint32 lngRefreshCount() const { return m_refreshCount; }
    // The entries of the last reload, in list order.
    const std::vector<RecurringEntry>& entries() const { return m_entries; }
    // Forgets a row the caller removes from the list.
    void forget(QTreeWidgetItem* item);

    // The statement of a reload.
    static QString reloadQuery(qint32 level, const QString& sort);

    // The entry number in a row's key ("12K" gives 12).
    static qint32 entryNumber(const QTreeWidgetItem* item);

private:
    void reload(qint32 level);
    void fillTexts(QTreeWidgetItem* item, const RecurringEntry& entry, qint32 level) const;

    QTreeWidget* m_list;
    VbTimer* m_refresh;
    qint32 m_refreshCount = 0;
    bool m_loaded = false;
    std::vector<RecurringEntry> m_entries;
    QHash<QString, QTreeWidgetItem*> m_items;
    // Per kept entry its row, once found by key, and the status its icon
    // shows, so that a pass touches a row only when its status changes.
    std::vector<QTreeWidgetItem*> m_rowItems;
    std::vector<qint32> m_rowStatus;
    ColumnFormats m_formats;
    // A failing pass tells the user once; the message comes again only after
    // a pass has ended well.
    bool m_errorShown = false;
};

} // namespace zerin
