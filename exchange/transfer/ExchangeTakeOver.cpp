#include "ExchangeTakeOver.h"

#include "Clock.h"
#include "Database.h"
#include "Prompt.h"
#include "SqlLiterals.h"
#include "TextUtil.h"

namespace zerin {

namespace {

QString colourOrNull(const QString& text)
{
    bool ok = false;
    const qint32 n = vbTrim(text).toInt(&ok);
    // An empty colour stays empty: an empty back colour reads as white, a 0
    // would be black.
    return ok ? QString::number(n) : QStringLiteral("Null");
}

// The key of the row the connection inserted last: the object's own insert,
// whatever other rows hold.
std::optional<qint32> insertedKey()
{
    RecordsetPtr rs;
    if (OpenRecordset(rs, QStringLiteral("SELECT last_insert_rowid() AS NewNr;")) != QueryStatus::Rows)
        return std::nullopt;
    return qint32(rs->value(0).toLongLong());
}

// The number of the first stored object of the name, none when there is none;
// false when the query failed.
bool lookUp(ExchangeKind kind, const QString& name, std::optional<qint32>* found)
{
    const QString sql = kind == ExchangeKind::Datei
                            ? QStringLiteral("SELECT DateiNr FROM Datei WHERE Datei = ")
                            : QStringLiteral("SELECT BildNr FROM Bild WHERE Bild = ");
    RecordsetPtr rs;
    const QueryStatus status = OpenRecordset(rs, sql + SqlQuote(name) + QLatin1Char(';'));
    if (status == QueryStatus::Failed)
        return false;
    *found = status == QueryStatus::Rows ? std::optional<qint32>(qint32(rs->value(0).toLongLong()))
                                         : std::nullopt;
    return true;
}

std::optional<qint32> insertObject(ExchangeKind kind, const QString& name, const TakeOverRow& row,
                                   bool stamped)
{
    const QString stored = vbTrim(name).left(kMaxObjectName);
    const QString sql =
        kind == ExchangeKind::Datei
            ? QStringLiteral("INSERT INTO Datei ( Datei, ForeColor, BackColor )Values (") +
                  SqlQuote(stored) + QLatin1Char(',') + colourOrNull(row.foreColor) +
                  QLatin1Char(',') + colourOrNull(row.backColor) + QLatin1Char(')')
            : QStringLiteral("INSERT INTO Bild ( Bild )") +
                  (stamped ? QStringLiteral(" Values (") : QStringLiteral("Values (")) +
                  SqlQuote(stored) + QLatin1Char(')');
    if (!ExecuteSQL(sql))
        return std::nullopt;
    return insertedKey();
}

} // namespace

QString takeOverStamp()
{
    return clock().now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

namespace {

// The object's writes as one unit: a savepoint inside the caller's
// transaction, else a transaction of its own. Undone unless committed.
class ObjectUnit
{
public:
    ObjectUnit() : m_transaction(gcnnDB()) {}
    ~ObjectUnit()
    {
        if (m_savepoint && !m_done) {
            gcnnDB().executeNative(QStringLiteral("ROLLBACK TO takeover"));
            gcnnDB().executeNative(QStringLiteral("RELEASE takeover"));
        }
    }
    bool begin(DbError* error)
    {
        m_savepoint = gcnnDB().inTransaction();
        return m_savepoint ? gcnnDB().executeNative(QStringLiteral("SAVEPOINT takeover"), error)
                           : m_transaction.begin(error);
    }
    bool commit(DbError* error)
    {
        m_done = m_savepoint ? gcnnDB().executeNative(QStringLiteral("RELEASE takeover"), error)
                             : m_transaction.commit(error);
        return m_done;
    }

private:
    Transaction m_transaction;
    bool m_savepoint = false;
    bool m_done = false;
};

} // namespace

bool takeOverObject(const TakeOverPress& press, const TakeOverRow& row)
{
    const ExchangeKind kind = press.import->kind();
    ObjectUnit transaction;
    DbError error;
    if (!transaction.begin(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    std::optional<qint32> found;
    if (!lookUp(kind, row.name, &found))
        return false;

    std::optional<qint32> target;
    if (!found) {
        target = insertObject(kind, row.name, row, false);
    } else if (press.insertNew) {
        target = insertObject(kind, vbTrim(row.name) + QStringLiteral(" (") + press.stamp + QLatin1Char(')'),
                              row, true);
    } else {
        target = found;
        const QString nr = QString::number(*target);
        const bool cleared =
            kind == ExchangeKind::Datei
                ? ExecuteSQL(QStringLiteral("UPDATE Datei SET ForeColor = ") + colourOrNull(row.foreColor) +
                             QStringLiteral(",BackColor = ") + colourOrNull(row.backColor) +
                             QStringLiteral(" WHERE DateiNr = ") + nr + QLatin1Char(';')) &&
                      ExecuteSQL(QStringLiteral("DELETE FROM Dateibegriff  WHERE DateiNr = ") + nr +
                                 QLatin1Char(';'))
                : ExecuteSQL(QStringLiteral("DELETE FROM BildBegriff  WHERE BildNr = ") + nr +
                             QLatin1Char(';'));
        if (!cleared)
            return false;
    }
    if (!target)
        return false;
    const bool written =
        kind == ExchangeKind::Datei
            ? press.import->insertTerms(row.fileNumber, *target)
            : press.import->insertSlots(row.fileNumber, *target, press.importPath, press.store);
    if (!written)
        return false;
    if (!transaction.commit(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace zerin
