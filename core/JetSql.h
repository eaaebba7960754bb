#pragma once

#include <QString>

struct sqlite3;

namespace zerin {

// The program builds its SQL in the dialect its statements have always used
// (date literals between "#", "DELETE * FROM", "SELECT TOP n", "&" to join
// texts, True and False). translateJetSql turns such a statement into SQLite's
// dialect. It never changes anything inside a quoted text, so a value that went
// through SqlQuote stays exactly what it was.
struct JetTranslation
{
    QString sql;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

JetTranslation translateJetSql(const QString& jetSql);

// The collation every text column is declared with: German order, without
// regard to case.
inline constexpr const char* kTextCollation = "JETDE";

// Registers the collation and the functions the statements use beyond SQLite's
// own (DateAdd, Len, Now) on a new connection.
bool registerJetExtensions(sqlite3* db);

// DateAdd as the statements use it, on the database's date text; exposed for
// tests. Intervals: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s".
// An empty result for an unknown interval or an unreadable date.
QString jetDateAdd(const QString& interval, double number, const QString& dateText);

} // namespace zerin
