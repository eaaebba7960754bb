#pragma once

#include "Globals.h"
#include "Recordset.h"

#include <QString>

struct sqlite3;

namespace zerin {

// An error of the database layer: a number and a description for the user.
struct DbError
{
    qint32 number = 0;
    QString description;
};

// The connection is closed or was never opened.
inline constexpr qint32 kErrConnectionClosed = 3709;
// The database file cannot be reached any more (it vanished, the medium was
// removed, reading or writing it failed).
inline constexpr qint32 kErrConnectionLost = -2147467259;
// A statement text that held more than one statement.
inline constexpr qint32 kErrMultipleStatements = 10001;

// How the program's recordsets are opened: all rows fetched to the program.
inline constexpr int adUseClient = 3;

// The one connection of the program to its SQLCipher database.
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file with its password and checks the password
    // by a first read, so a wrong one fails here and not at a later query.
    bool open(const ConnectInfo& info, DbError* error);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }
    const ConnectInfo& info() const { return m_info; }

    // One statement in the program's SQL dialect (see translateJetSql). A text
    // holding a second statement is refused.
    bool execute(const QString& jetSql, DbError* error = nullptr);
    // A query in the program's dialect: rows in `out`, nullptr when it found none.
    bool query(const QString& jetSql, RecordsetPtr& out, DbError* error = nullptr);

    // The same in SQLite's own dialect, for the schema work.
    bool executeNative(const QString& sql, DbError* error = nullptr);
    bool queryNative(const QString& sql, RecordsetPtr& out, DbError* error = nullptr);

    // Creates a new, empty database file protected by the password; fails when
    // the file exists.
    static bool createFile(const ConnectInfo& info, DbError* error);

private:
    bool run(const QString& sql, RecordsetPtr* out, DbError* error);
    DbError errorFor(int rc) const;

    sqlite3* m_db = nullptr;
    ConnectInfo m_info;
};

// The one connection.
Connection& gcnnDB();

// The message of a failed connect, before the error description.
extern const QString kConnectFailedMessage;

// Opens the connection anew. On failure it shows "Die Datenbankverbindung konnte
// nicht aufgebaut werden. ..." followed by the error description and returns
// false; the connection is then closed.
bool OpenConnection(const ConnectInfo& connect, int cursorLocation = adUseClient);

enum class QueryStatus { Rows, NoRows, Failed };

// Runs a query on the one connection. Rows: `rs` holds them, on the first row.
// NoRows: `rs` holds nothing. Failed: the error description was shown (critical
// icon) and `rs` holds nothing.
QueryStatus OpenRecordset(RecordsetPtr& rs, const QString& sql);
// The same for callers that need not tell "no rows" from "failed".
RecordsetPtr OpenRecordset(const QString& sql);

// Runs one statement. When the connection is lost it asks "Die Verbindung zur
// Datenbank wurde getrennt. Möchten Sie sie wieder aufbauen?" and reconnects;
// any other failure shows its description. True when the statement ran.
bool ExecuteSQL(const QString& sql);

// The largest value of a key column plus 1 (1 for an empty table), counting
// only values below `below` when it is above 0; 0 after a failure.
qint32 GetNewID(const QString& table, const QString& field, qint32 below = 0);

} // namespace zerin
