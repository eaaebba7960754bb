#pragma once

#include "Recordset.h"

#include <QString>
#include <optional>

namespace zerin {

// Small data helpers the windows share.

// The most file objects BE 5 may have.
inline constexpr qint32 kMaxBE5Dateien = 5;

// The number of BE 5 file objects (0 when none or when the query failed). At
// five or more it first shows "In BE 5 können Sie maximal 5 Dateien anlegen!";
// callers refuse a new BE 5 object when the result is above 4.
qint32 CountBE5Dateien();

// The condition that picks the file objects a level lists: BE 5 its own, every
// other level the objects they share. Names are unique within these.
QString DateiLevelCondition(qint32 level);

// The days of a month by the Gregorian rule; no value for a month outside 1 to
// 12.
std::optional<qint16> DaysInMonth(qint32 month, qint32 year);

// The lookup sets of the recurring timer lists: snapshots of all file objects
// and all picture objects, opened by a list before it turns stored numbers into
// names. Absent until opened and after an opening that found no rows.
extern RecordsetPtr grsDatei;
extern RecordsetPtr grsBild;

// Opens grsDatei anew over all file objects. The level is the opening list's;
// the set holds the objects of every level whatever it is, because all lists
// share the one set (a list of BE 5 objects must not leave a list of BE 2
// without its names).
void OpenDateiRecordset(qint32 level);
// Opens grsBild anew over all picture objects.
void OpenBildRecordset();
// The name of a file object / picture object in its set, without blanks at its
// ends; empty when the set is absent or holds no such row.
QString DateiName(qint32 dateiNr);
QString BildName(qint32 bildNr);

// True when the BE 1 timer job has been started ("x" in TimerErledigt, any
// case, blanks around allowed); False for a pending job and a missing row.
bool IsTimerDone(qint32 timerId);

// Whether the editing commands of a level window are blocked; they never are.
inline bool IsEditBlocked()
{
    return false;
}

} // namespace zerin
