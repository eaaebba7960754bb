#pragma once

#include "Globals.h"
#include "Recordset.h"

#include <QString>
#include <functional>
#include <optional>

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
// The path of the database file is longer than the file system allows.
inline constexpr qint32 kErrPathTooLong = 10002;
// A statement after SQLite gave up the open transaction on its own (after a
// full disk or an I/O error): nothing more may run until the caller rolls back.
inline constexpr qint32 kErrTransactionAborted = 10003;

// The description a user reads for a failed SQLite call: `rc` the result code,
// `systemErrno` the errno of the file operation behind it, `detail` SQLite's own
// text, `databasePath` the file. Only a file that is really gone counts as a
// lost connection; a read-only folder, a full disk or a path too long get their
// own number and text.
DbError describeSqliteFailure(int rc, int systemErrno, const QString& detail,
                              const QString& databasePath);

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

    enum class OpenMode
    {
        Existing,
        Create
    };
    // Opens a database file with its password and checks the password by a
    // first read, so a wrong one fails here and not at a later query. With
    // Create a missing file is made (empty until the first table is written).
    bool open(const ConnectInfo& info, DbError* error, OpenMode mode = OpenMode::Existing);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // A transaction of the caller's: statements run while it is open never ask
    // to reconnect (a new connection would have lost the transaction's work),
    // and once SQLite has given it up, no further statement runs until the
    // caller rolls back. While the database holds it open, boxes that only tell
    // wait (holdPrompts), so no box runs an event loop in the middle of it; they
    // come when it is committed or rolled back, or when the connection is
    // closed (which undoes it), opened anew or destroyed.
    bool beginTransaction(DbError* error = nullptr);
    bool commitTransaction(DbError* error = nullptr);
    void rollbackTransaction();
    // True from the caller's begin until its commit or rollback, also after
    // the connection was closed in between.
    bool inTransaction() const { return m_inTransaction; }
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

private:
    bool run(const QString& sql, RecordsetPtr* out, DbError* error);
    DbError errorFor(int rc) const;
    // The transaction is over (committed, rolled back or given up): the boxes
    // that waited for its end come now.
    void endTransaction();
    // Ends this connection's hold on the boxes, once.
    void releasePromptHold();

    sqlite3* m_db = nullptr;
    ConnectInfo m_info;
    bool m_inTransaction = false;
    bool m_holdsPrompts = false;
};

// Rolls back the transaction it began unless it was committed.
class Transaction
{
public:
    explicit Transaction(Connection& connection) : m_connection(connection) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool begin(DbError* error = nullptr);
    bool commit(DbError* error = nullptr);

private:
    Connection& m_connection;
    bool m_open = false;
};

// The one connection.
Connection& gcnnDB();

// Runs the work in one transaction of the one connection: all of it is stored
// or none. A failed statement of the work tells its own message, once the
// transaction has been rolled back; a failed begin or commit is shown here.
// True when the work ran and was committed.
bool InOneTransaction(const std::function<bool()>& work);

// While a backup or a restore holds the database file, the one connection is
// closed on purpose. The timers of other windows keep running then: their
// queries find no rows and their statements fail, quietly, without an error
// box and without the offer to reconnect. Pauses nest; the connection is not
// reopened by the pause (its owner does that).
class ConnectionPause
{
public:
    ConnectionPause();
    ~ConnectionPause();
    ConnectionPause(const ConnectionPause&) = delete;
    ConnectionPause& operator=(const ConnectionPause&) = delete;
};
// True while a pause is held and the connection is closed.
bool connectionPaused();

// The message of a failed connect, before the error description.
extern const QString kConnectFailedMessage;

// Opens the connection anew. On failure it shows "Die Datenbankverbindung konnte
// nicht aufgebaut werden. ..." followed by the error description and returns
// false; the connection is then closed.
bool OpenConnection(const ConnectInfo& connect, int cursorLocation = adUseClient);

enum class QueryStatus
{
    Rows,
    NoRows,
    Failed
};

// Runs a query on the one connection. Rows: `rs` holds them, on the first row.
// NoRows: `rs` holds nothing. Failed: the error description was shown (critical
// icon) and `rs` holds nothing.
QueryStatus OpenRecordset(RecordsetPtr& rs, const QString& sql);
// The same for callers that need not tell "no rows" from "failed".
RecordsetPtr OpenRecordset(const QString& sql);

// Runs one statement. When the connection is lost it asks "Die Verbindung zur
// Datenbank wurde getrennt. Möchten Sie sie wieder aufbauen?" and reconnects,
// except inside a transaction; any other failure shows its description. True
// only when the statement has run.
bool ExecuteSQL(const QString& sql);

// True while a transaction is open on the one connection. The work of a timer's
// tick or of a poll then waits for its next tick, whole: what it wrote would
// become part of another operation's transaction and be undone with it, and
// what it read could be rows that transaction is still to undo.
bool timerWorkWaits();

// The largest value of a key column plus 1 (1 for an empty table), counting
// only values below `below` when it is above 0; 0 after a failure.
qint32 GetNewID(const QString& table, const QString& field, qint32 below = 0);

// The counter key of the row the connection's last INSERT added: the row a
// caller just stored, whatever other rows of the same name hold. None without a
// connection or before any row was inserted.
std::optional<qint32> LastInsertedKey();

} // namespace zerin
