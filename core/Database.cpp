/*
 * Wraps one SQLite database, opened with an optional key, behind Connection. open sets up the
 * handle; execute and query translate Jet SQL and hand one statement to run, which collects all
 * rows into a Recordset backed by one byte buffer. describeSqliteFailure turns SQLite codes into
 * German messages. A transaction holds back message boxes from beginTransaction until it commits,
 * rolls back or the connection closes, and Transaction rolls back on destruction unless committed.
 * The free functions work on the shared gcnnDB connection: they show failures in boxes, offer a
 * reconnect from ExecuteSQL, and return empty results while a ConnectionPause is active and the
 * connection is closed.
 */
#include "Database.h"

#include "DayNumber.h"
#include "JetSql.h"
#include "Prompt.h"
#include "SizeRules.h"
#include "TextUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <sqlite3.h>

namespace zerin {

// Put in front of the reason OpenConnection shows, except when the path is too long.
const QString kConnectFailedMessage =
    QStringLiteral("Die Datenbankverbindung konnte nicht aufgebaut werden. Überprüfen Sie die "
                   "Netzwerkverbindung und dieDatenbankverbindungsdaten! ");

namespace {

const QString kReconnectQuestion =
    QStringLiteral("Die Verbindung zur Datenbank wurde getrennt. Möchten Sie sie wieder aufbauen?");

DbError closedError()
{
    return {kErrConnectionClosed, QStringLiteral("Die Verbindung zur Datenbank ist geschlossen.")};
}

// Checks what SQLite left after the first statement: "SELECT 1; ;" passes, "SELECT 1; SELECT 2"
// does not, and a null tail counts as empty.
bool onlyBlanksOrSemicolons(const char* tail)
{
    for (; tail && *tail; ++tail) {
        const char c = *tail;
        if (c != ';' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

void setError(DbError* target, const DbError& e)
{
    if (target)
        *target = e;
}

} // namespace

Connection::~Connection()
{
    close();
}

DbError describeSqliteFailure(int rc, int systemErrno, const QString& detail,
                              const QString& databasePath)
{
    // Extended codes keep the primary code in the low byte: SQLITE_IOERR_READ (266) & 0xff gives
    // SQLITE_IOERR (10).
    const int primary = rc & 0xff;
    const QString file = QDir::toNativeSeparators(databasePath);
    // "Text (detail)." with the brackets left out when there is no detail.
    const auto text = [](const QString& stem, const QString& inBrackets) {
        return inBrackets.isEmpty()
                   ? stem + u'.'
                   : stem + QStringLiteral(" (") + inBrackets + QStringLiteral(").");
    };
    const bool fileOperation = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
                               primary == SQLITE_READONLY || primary == SQLITE_PERM ||
                               primary == SQLITE_FULL;
    // The checks run in this order and the first that fits wins: a too-long path, a missing file,
    // a full disk, a read-only medium, missing rights, and only then the plain code.
    if (fileOperation && systemErrno == ENAMETOOLONG)
        return {kErrPathTooLong,
                text(QStringLiteral("Der Pfad der Datenbankdatei ist zu lang"), file)};
    // Only a file that is really gone is a lost connection: reconnecting may
    // help once the medium is back.
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && !databasePath.isEmpty() &&
        !QFileInfo::exists(databasePath))
        return {kErrConnectionLost,
                text(QStringLiteral("Die Datenbankdatei ist nicht vorhanden oder nicht erreichbar"),
                     file)};
    // SQLITE_FULL counts as full whatever errno says; the other file codes count as full only when
    // errno names no space, a too-big file or a used-up quota.
    if (primary == SQLITE_FULL ||
        (fileOperation && (systemErrno == ENOSPC || systemErrno == EFBIG || systemErrno == EDQUOT)))
        return {
            SQLITE_FULL,
            text(QStringLiteral("Der Datenträger ist voll; die Änderung wurde nicht gespeichert"),
                 file)};
    if (fileOperation && systemErrno == EROFS)
        return {SQLITE_READONLY,
                text(QStringLiteral("Der Datenträger der Datenbank ist schreibgeschützt; "
                                    "Änderungen können nicht gespeichert werden"),
                     file)};
    // A file code with EACCES or EPERM also lands here and then carries SQLITE_READONLY as its
    // number.
    if (primary == SQLITE_READONLY ||
        (fileOperation && (systemErrno == EACCES || systemErrno == EPERM)))
        return {SQLITE_READONLY, text(QStringLiteral("Die Datenbankdatei oder ihr Ordner ist "
                                                     "schreibgeschützt; Änderungen können nicht "
                                                     "gespeichert werden"),
                                      file)};

    // The patterns must match SQLite's whole message, so "no such table: tblX" becomes the message
    // about table tblX.
    static const QRegularExpression noSuchTable(QStringLiteral("^no such table: (.+)$"));
    static const QRegularExpression noSuchColumn(QStringLiteral("^no such column: (.+)$"));
    switch (primary) {
    case SQLITE_CANTOPEN:
        return {primary,
                text(QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden"), file)};
    case SQLITE_IOERR:
        return {primary, text(QStringLiteral(
                                  "Die Datenbankdatei kann nicht gelesen oder geschrieben werden"),
                              file)};
    // A wrong key shows the same code as a foreign file, so the text names both.
    case SQLITE_NOTADB:
        return {primary, QStringLiteral("Die Datei ist keine Zerin-Datenbank, oder das "
                                        "Datenbankkennwort ist falsch.")};
    case SQLITE_CORRUPT:
        return {primary, text(QStringLiteral("Die Datenbankdatei ist beschädigt"), file)};
    // This reaches the user only after the five-second busy timeout set in open has run out.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {primary,
                QStringLiteral(
                    "Die Datenbank ist gerade gesperrt. Bitte versuchen Sie es noch einmal.")};
    case SQLITE_NOMEM:
        return {primary, QStringLiteral("Der Arbeitsspeicher reicht für die Datenbank nicht aus.")};
    case SQLITE_TOOBIG:
        return {primary, QStringLiteral("Der Wert ist für die Datenbank zu groß.")};
    case SQLITE_CONSTRAINT:
        return {primary,
                text(QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank"), detail)};
    case SQLITE_MISMATCH:
        return {primary,
                text(QStringLiteral("Der Wert passt nicht zum Datentyp der Spalte"), detail)};
    case SQLITE_ERROR:
        if (const auto m = noSuchTable.match(detail); m.hasMatch())
            return {primary,
                    QStringLiteral("Die Tabelle „%1“ fehlt in der Datenbank.").arg(m.captured(1))};
        if (const auto m = noSuchColumn.match(detail); m.hasMatch())
            return {primary, QStringLiteral("Die Spalte „%1“ gibt es in der Datenbank nicht.")
                                 .arg(m.captured(1))};
        return {primary, text(QStringLiteral("Die SQL-Anweisung ist fehlerhaft"), detail)};
    // For example, SQLITE_INTERRUPT with detail "interrupted" gives "Datenbankfehler 9
    // (interrupted).".
    default:
        return {primary, text(QStringLiteral("Datenbankfehler %1").arg(primary), detail)};
    }
}

// With an open handle, the detail is the handle's last message passed through
// withRefusedFieldLabel; without one, it is SQLite's generic text for the code. The path is made
// absolute for both the message and the missing-file test.
DbError Connection::errorFor(int rc) const
{
    // A size rule's refusal names the field as the window that writes it does.
    const QString detail = m_db ? withRefusedFieldLabel(QString::fromUtf8(sqlite3_errmsg(m_db)))
                                : QString::fromUtf8(sqlite3_errstr(rc));
    return describeSqliteFailure(rc, m_db ? sqlite3_system_errno(m_db) : 0, detail,
                                 QFileInfo(m_info.databasePath).absoluteFilePath());
}

bool Connection::open(const ConnectInfo& info, DbError* error, OpenMode mode)
{
    // Closing first keeps a reopen from keeping the old handle; close leaves the transaction flag
    // set, so it is cleared here.
    close();
    // A transaction of the connection closed here is given up with it.
    if (m_inTransaction)
        endTransaction();
    m_info = info;
    const QByteArray path = QFileInfo(info.databasePath).absoluteFilePath().toUtf8();
    // Without Create, a missing file fails with SQLITE_CANTOPEN, which errorFor reports as a lost
    // connection because the file does not exist.
    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    // SQLite can hand back a handle even when opening fails; fail reads its message through
    // errorFor before close frees it.
    int rc = sqlite3_open_v2(path.constData(), &m_db, flags, nullptr);
    auto fail = [&](int code) {
        setError(error, errorFor(code));
        close();
        return false;
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    // A tool that reads the file at the same moment (a backup program, the
    // sqlcipher shell) holds its lock only briefly: wait for it rather than
    // failing the user's statement.
    sqlite3_busy_timeout(m_db, 5000);
    const QByteArray key = info.password.toUtf8();
    // An empty password skips the key call entirely.
    if (!key.isEmpty()) {
        rc = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK)
            return fail(rc);
    }
    // A wrong password shows only at the first read of the file.
    rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    // The key call does not test the key; only this read does, and a wrong key ends here as
    // SQLITE_NOTADB.
    if (rc != SQLITE_OK)
        return fail(rc);
    if (!registerJetExtensions(m_db)) {
        setError(error, {SQLITE_ERROR, QStringLiteral("Die Datenbankfunktionen konnten nicht "
                                                      "eingerichtet werden.")});
        close();
        return false;
    }
    // This setting belongs to the connection, so every open has to set it again.
    rc = sqlite3_exec(m_db, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    return true;
}

// m_inTransaction survives closing; later statements then fail with the closed error while
// ExecuteSQL still sees a transaction.
void Connection::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    // Closing undoes an open transaction in the database, so the boxes that
    // waited for it come now. The caller's transaction stays open for its
    // statements, which fail without the offer to reconnect until it rolls back.
    releasePromptHold();
}

// The flag keeps holdPrompts and releasePrompts paired, so a second release does nothing.
void Connection::releasePromptHold()
{
    if (!m_holdsPrompts)
        return;
    m_holdsPrompts = false;
    releasePrompts();
}

void Connection::endTransaction()
{
    m_inTransaction = false;
    // Boxes come only now that the transaction is over: their event loops may
    // run the window timers.
    releasePromptHold();
}

bool Connection::beginTransaction(DbError* error)
{
    // Nesting is refused with SQLITE_MISUSE; a failed BEGIN leaves both the flag and the hold
    // untouched.
    if (m_inTransaction) {
        setError(error, {SQLITE_MISUSE, QStringLiteral("Es ist bereits eine Transaktion offen.")});
        return false;
    }
    if (!executeNative(QStringLiteral("BEGIN"), error))
        return false;
    m_inTransaction = true;
    m_holdsPrompts = true;
    holdPrompts();
    return true;
}

bool Connection::commitTransaction(DbError* error)
{
    if (!m_inTransaction) {
        setError(error, {SQLITE_MISUSE, QStringLiteral("Es ist keine Transaktion offen.")});
        return false;
    }
    if (!executeNative(QStringLiteral("COMMIT"), error))
        return false; // still open: the caller rolls back
    endTransaction();
    return true;
}

void Connection::rollbackTransaction()
{
    if (!m_inTransaction)
        return;
    // If SQLite has already rolled back on its own, autocommit is on again and ROLLBACK is
    // skipped; the flag and hold are cleared either way, even with no handle.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
    endTransaction();
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.rollbackTransaction();
}

bool Transaction::begin(DbError* error)
{
    // m_open records whether this guard began the transaction, so the destructor rolls back only
    // what it owns.
    m_open = m_connection.beginTransaction(error);
    return m_open;
}

bool Transaction::commit(DbError* error)
{
    // A failed commit keeps m_open set, so the destructor still rolls back.
    if (!m_open || !m_connection.commitTransaction(error))
        return false;
    m_open = false;
    return true;
}

bool Connection::execute(const QString& jetSql, DbError* error)
{
    // Translation comes first; a translation error runs nothing and returns SQLITE_ERROR with the
    // translator's text.
    const JetTranslation t = translateJetSql(jetSql);
    if (!t.ok()) {
        setError(error, {SQLITE_ERROR, t.error});
        return false;
    }
    return run(t.sql, nullptr, error);
}

bool Connection::query(const QString& jetSql, RecordsetPtr& out, DbError* error)
{
    const JetTranslation t = translateJetSql(jetSql);
    if (!t.ok()) {
        out.reset();
        setError(error, {SQLITE_ERROR, t.error});
        return false;
    }
    return run(t.sql, &out, error);
}

// Native SQL goes to SQLite as written, with no translation.
bool Connection::executeNative(const QString& sql, DbError* error)
{
    return run(sql, nullptr, error);
}

bool Connection::queryNative(const QString& sql, RecordsetPtr& out, DbError* error)
{
    return run(sql, &out, error);
}

bool Connection::run(const QString& sql, RecordsetPtr* out, DbError* error)
{
    // Resetting first means every failure below leaves out null.
    if (out)
        out->reset();
    if (!m_db) {
        setError(error, closedError());
        return false;
    }
    // SQLite rolls a transaction back by itself after some failures; what the
    // caller runs next must not slip in outside of it.
    if (m_inTransaction && sqlite3_get_autocommit(m_db)) {
        // Inside our transaction, autocommit being on again means SQLite has already ended it.
        setError(error, {kErrTransactionAborted,
                         QStringLiteral("Der Vorgang wurde abgebrochen; seine Änderungen wurden "
                                        "verworfen.")});
        return false;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // Only the first statement is prepared; tail points at whatever follows it.
    int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        setError(error, errorFor(rc));
        return false;
    }
    // SQLite returns no statement for input that holds only blanks or comments.
    if (!stmt) {
        setError(error, {SQLITE_MISUSE, QStringLiteral("Die SQL-Anweisung ist leer.")});
        return false;
    }
    // For example, "DELETE FROM t; DROP TABLE t" is refused before anything runs.
    if (!onlyBlanksOrSemicolons(tail)) {
        sqlite3_finalize(stmt);
        setError(error,
                 {kErrMultipleStatements,
                  QStringLiteral("Es kann nur eine SQL-Anweisung auf einmal ausgeführt werden.")});
        return false;
    }

    const int columns = sqlite3_column_count(stmt);
    Recordset::Data data;
    if (out) {
        data.columns.reserve(columns);
        data.dateColumns.resize(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            data.columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
            const char* decl = sqlite3_column_decltype(stmt, c);
            // Only a declared type of DATETIME, in any case, marks a date column; an expression
            // such as Max(dtDatum) has no declared type and so counts as no date.
            data.dateColumns[size_t(c)] = decl && qstricmp(decl, "DATETIME") == 0;
        }
    }
    // The text and blob bytes of all rows share one buffer, and each cell keeps an offset and
    // length: "Ab" followed by a 3-byte blob gives (0, 2) and (2, 3).
    auto storeBytes = [&data](Recordset::Cell& cell, const void* p, int n) {
        cell.bytes.offset = quint32(data.buffer.size());
        cell.bytes.length = quint32(n);
        data.buffer.append(static_cast<const char*>(p), n);
    };
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Without a recordset the rows are still stepped through, so the statement runs to its
        // end.
        if (!out)
            continue;
        for (int c = 0; c < columns; ++c) {
            Recordset::Cell cell;
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                cell.type = Recordset::Cell::Integer;
                cell.integer = sqlite3_column_int64(stmt, c);
                break;
            case SQLITE_FLOAT:
                cell.type = Recordset::Cell::Real;
                cell.real = sqlite3_column_double(stmt, c);
                break;
            case SQLITE_TEXT:
                cell.type = Recordset::Cell::Text;
                storeBytes(cell, sqlite3_column_text(stmt, c), sqlite3_column_bytes(stmt, c));
                break;
            case SQLITE_BLOB:
                cell.type = Recordset::Cell::Blob;
                storeBytes(cell, sqlite3_column_blob(stmt, c), sqlite3_column_bytes(stmt, c));
                break;
            // NULL values and any other type leave the cell as default-constructed.
            default:
                break;
            }
            // Cells are stored row after row, so row r, column c sits at r * columns + c.
            data.cells.push_back(cell);
        }
    }
    // A failure after some rows drops those rows too; nothing is handed out.
    if (rc != SQLITE_DONE) {
        const DbError e = errorFor(rc);
        sqlite3_finalize(stmt);
        setError(error, e);
        return false;
    }
    sqlite3_finalize(stmt);
    // A query that finds no rows leaves out null, just as a failure does; only the return value
    // tells the two apart.
    if (out && !data.cells.empty())
        *out = std::make_unique<Recordset>(std::move(data));
    return true;
}

Connection& gcnnDB()
{
    // The one shared connection, built on first use.
    static Connection connection;
    return connection;
}

bool OpenConnection(const ConnectInfo& connect, int cursorLocation)
{
    Q_UNUSED(cursorLocation); // every recordset fetches all its rows
    DbError error;
    if (gcnnDB().open(connect, &error))
        return true;
    // Checking the network cannot help with a path that is too long.
    const QString prefix = error.number == kErrPathTooLong ? QString() : kConnectFailedMessage;
    MsgBox(prefix + error.description, MsgButtons::OK, MsgIcon::Information);
    return false;
}

namespace {
// Counts live ConnectionPause objects, so pauses can nest.
int g_pauses = 0;
} // namespace

ConnectionPause::ConnectionPause()
{
    ++g_pauses;
}

ConnectionPause::~ConnectionPause()
{
    --g_pauses;
}

bool connectionPaused()
{
    // A pause counts only while the connection is closed; with it open, work runs as usual.
    return g_pauses > 0 && !gcnnDB().isOpen();
}

QueryStatus OpenRecordset(RecordsetPtr& rs, const QString& sql)
{
    // A paused connection gives an empty result without showing a box.
    if (connectionPaused()) {
        rs.reset();
        return QueryStatus::NoRows;
    }
    DbError error;
    if (!gcnnDB().query(sql, rs, &error)) {
        rs.reset();
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return QueryStatus::Failed;
    }
    // Rows is reported only when the recordset holds at least one row.
    return rs ? QueryStatus::Rows : QueryStatus::NoRows;
}

RecordsetPtr OpenRecordset(const QString& sql)
{
    RecordsetPtr rs;
    OpenRecordset(rs, sql);
    return rs;
}

bool ExecuteSQL(const QString& sql)
{
    if (connectionPaused())
        return false;
    for (;;) {
        DbError error;
        if (gcnnDB().execute(sql, &error))
            return true;
        // Only a closed or vanished connection is worth a reconnect; any other failure is shown
        // once and ends the call.
        const bool lost =
            error.number == kErrConnectionClosed || error.number == kErrConnectionLost;
        // A new connection would not carry an open transaction on: the
        // caller's work then fails as a whole instead.
        if (!lost || gcnnDB().inTransaction()) {
            MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
            return false;
        }
        // Ask until the connection is back or the user gives up. A failed
        // reconnection has shown its own reason; after a reconnection that
        // worked, a new failure is told anew.
        bool reconnectFailed = false;
        for (;;) {
            if (MsgBox(kReconnectQuestion, MsgButtons::YesNo, MsgIcon::Question) !=
                MsgResult::Yes) {
                if (!reconnectFailed)
                    MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
                return false;
            }
            // A reconnect that works leaves this loop, and the outer loop runs the same statement
            // again; a failed one has already shown its reason, which is why reconnectFailed
            // suppresses the original error.
            if (OpenConnection(gstrConnect, adUseClient))
                break;
            reconnectFailed = true;
        }
    }
}

bool timerWorkWaits()
{
    return gcnnDB().inTransaction();
}

qint32 GetNewID(const QString& table, const QString& field, qint32 below)
{
    // For example, keys 1, 5 and 900 with below 100 give Max 5 and the result 6.
    QString sql =
        QStringLiteral("SELECT Max(") + field + QStringLiteral(") as NewID FROM ") + table;
    if (below > 0)
        sql += QStringLiteral(" WHERE ") + field + QStringLiteral(" < ") + QString::number(below);
    // A paused connection gives 0 with no box; a failed query also gives 0, after its box.
    if (connectionPaused())
        return 0;
    RecordsetPtr rs;
    DbError error;
    if (!gcnnDB().query(sql, rs, &error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return 0;
    }
    if (!rs)
        return 1;
    const QVariant v = rs->value(QStringLiteral("NewID"));
    // On an empty table Max yields one row holding NULL, which counts as empty, so the first key
    // is 1.
    if (isEmptyValue(v))
        return 1;
    return qint32(v.toLongLong() + 1);
}

std::optional<qint32> LastInsertedKey()
{
    sqlite3* db = gcnnDB().handle();
    if (!db)
        return std::nullopt;
    const sqlite3_int64 key = sqlite3_last_insert_rowid(db);
    // SQLite reports 0 when this handle has inserted nothing yet; that and any other non-positive
    // key give no value.
    if (key <= 0)
        return std::nullopt;
    return qint32(key);
}

bool InOneTransaction(const std::function<bool()>& work)
{
    // The guard rolls back on every early return below, whether the work fails or the commit does.
    Transaction transaction(gcnnDB());
    DbError error;
    if (!transaction.begin(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    // A failing work gets no box here; the rollback comes from the guard's destructor.
    if (!work())
        return false;
    if (!transaction.commit(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace zerin
