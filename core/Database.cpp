#include "Database.h"

#include "DayNumber.h"
#include "JetSql.h"
#include "Prompt.h"
#include "TextUtil.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace zerin {

const QString kConnectFailedMessage = QStringLiteral(
    "Die Datenbankverbindung konnte nicht aufgebaut werden. Überprüfen Sie die "
    "Netzwerkverbindung und dieDatenbankverbindungsdaten! ");

namespace {

const QString kReconnectQuestion = QStringLiteral(
    "Die Verbindung zur Datenbank wurde getrennt. Möchten Sie sie wieder aufbauen?");

DbError closedError()
{
    return {kErrConnectionClosed, QStringLiteral("Die Verbindung zur Datenbank ist geschlossen.")};
}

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

DbError Connection::errorFor(int rc) const
{
    const int primary = rc & 0xff;
    const QString message =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    switch (primary) {
    case SQLITE_CANTOPEN:
        return {kErrConnectionLost,
                QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden (%1).")
                    .arg(m_info.databasePath)};
    case SQLITE_IOERR:
        return {kErrConnectionLost,
                QStringLiteral("Die Datenbankdatei kann nicht gelesen oder geschrieben werden (%1).")
                    .arg(message)};
    case SQLITE_NOTADB:
        return {primary, QStringLiteral("Die Datei ist keine Zerin-Datenbank, oder das "
                                        "Datenbankkennwort ist falsch.")};
    default:
        return {primary, message};
    }
}

bool Connection::open(const ConnectInfo& info, DbError* error)
{
    close();
    m_info = info;
    const QByteArray path = QFileInfo(info.databasePath).absoluteFilePath().toUtf8();
    int rc = sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    auto fail = [&](int code) {
        setError(error, errorFor(code));
        close();
        return false;
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    const QByteArray key = info.password.toUtf8();
    if (!key.isEmpty()) {
        rc = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK)
            return fail(rc);
    }
    // A wrong password shows only at the first read of the file.
    rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    if (!registerJetExtensions(m_db)) {
        setError(error, {SQLITE_ERROR, QStringLiteral("Die Datenbankfunktionen konnten nicht "
                                                      "eingerichtet werden.")});
        close();
        return false;
    }
    rc = sqlite3_exec(m_db, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    return true;
}

void Connection::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool Connection::createFile(const ConnectInfo& info, DbError* error)
{
    if (QFileInfo::exists(info.databasePath)) {
        setError(error, {SQLITE_CANTOPEN, QStringLiteral("Die Datenbankdatei besteht bereits.")});
        return false;
    }
    sqlite3* db = nullptr;
    const QByteArray path = QFileInfo(info.databasePath).absoluteFilePath().toUtf8();
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc == SQLITE_OK && !info.password.isEmpty()) {
        const QByteArray key = info.password.toUtf8();
        rc = sqlite3_key(db, key.constData(), int(key.size()));
    }
    // Writing the first page makes the file exist with its key.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA user_version = 0; CREATE TABLE zerin_init(x); "
                              "DROP TABLE zerin_init;",
                          nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setError(error, {rc & 0xff, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))});
        sqlite3_close_v2(db);
        QFile::remove(info.databasePath);
        return false;
    }
    sqlite3_close_v2(db);
    return true;
}

bool Connection::execute(const QString& jetSql, DbError* error)
{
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
    if (out)
        out->reset();
    if (!m_db) {
        setError(error, closedError());
        return false;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        setError(error, errorFor(rc));
        return false;
    }
    if (!stmt) {
        setError(error, {SQLITE_MISUSE, QStringLiteral("Die SQL-Anweisung ist leer.")});
        return false;
    }
    if (!onlyBlanksOrSemicolons(tail)) {
        sqlite3_finalize(stmt);
        setError(error, {kErrMultipleStatements,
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
            data.dateColumns[size_t(c)] = decl && qstricmp(decl, "DATETIME") == 0;
        }
    }
    auto storeBytes = [&data](Recordset::Cell& cell, const void* p, int n) {
        cell.bytes.offset = quint32(data.buffer.size());
        cell.bytes.length = quint32(n);
        data.buffer.append(static_cast<const char*>(p), n);
    };
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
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
            default:
                break;
            }
            data.cells.push_back(cell);
        }
    }
    if (rc != SQLITE_DONE) {
        const DbError e = errorFor(rc);
        sqlite3_finalize(stmt);
        setError(error, e);
        return false;
    }
    sqlite3_finalize(stmt);
    if (out && !data.cells.empty())
        *out = std::make_unique<Recordset>(std::move(data));
    return true;
}

Connection& gcnnDB()
{
    static Connection connection;
    return connection;
}

bool OpenConnection(const ConnectInfo& connect, int cursorLocation)
{
    Q_UNUSED(cursorLocation); // every recordset fetches all its rows
    DbError error;
    if (gcnnDB().open(connect, &error))
        return true;
    MsgBox(kConnectFailedMessage + error.description, MsgButtons::OK, MsgIcon::Information);
    return false;
}

QueryStatus OpenRecordset(RecordsetPtr& rs, const QString& sql)
{
    DbError error;
    if (!gcnnDB().query(sql, rs, &error)) {
        rs.reset();
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return QueryStatus::Failed;
    }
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
    bool reconnectTried = false;
    for (;;) {
        DbError error;
        if (gcnnDB().execute(sql, &error))
            return true;
        if (error.number != kErrConnectionClosed && error.number != kErrConnectionLost) {
            MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
            return false;
        }
        // Ask until the connection is back or the user gives up.
        for (;;) {
            if (MsgBox(kReconnectQuestion, MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) {
                if (!reconnectTried)
                    MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
                return false;
            }
            reconnectTried = true;
            if (OpenConnection(gstrConnect, adUseClient))
                break;
        }
    }
}

qint32 GetNewID(const QString& table, const QString& field, qint32 below)
{
    QString sql = QStringLiteral("SELECT Max(") + field + QStringLiteral(") as NewID FROM ") + table;
    if (below > 0)
        sql += QStringLiteral(" WHERE ") + field + QStringLiteral(" < ") + QString::number(below);
    RecordsetPtr rs;
    DbError error;
    if (!gcnnDB().query(sql, rs, &error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return 0;
    }
    if (!rs)
        return 1;
    const QVariant v = rs->value(QStringLiteral("NewID"));
    if (isEmptyValue(v))
        return 1;
    return qint32(v.toLongLong() + 1);
}

} // namespace zerin
