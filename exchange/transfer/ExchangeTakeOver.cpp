#include "ExchangeTakeOver.h"

#include "Clock.h"
#include "Database.h"
#include "Prompt.h"
#include "SqlLiterals.h"
#include "TextUtil.h"

namespace zerin {

namespace {

QString colour(const QString& text)
{
    return SqlNumber(text, true, false);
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
    const QString stored = storedObjectName(kind, name);
    const QString sql =
        kind == ExchangeKind::Datei
            ? QStringLiteral("INSERT INTO Datei ( Datei, ForeColor, BackColor )Values (") +
                  SqlQuote(stored) + QLatin1Char(',') + colour(row.foreColor) + QLatin1Char(',') +
                  colour(row.backColor) + QLatin1Char(')')
            : QStringLiteral("INSERT INTO Bild ( Bild )") +
                  (stamped ? QStringLiteral(" Values (") : QStringLiteral("Values (")) +
                  SqlQuote(stored) + QLatin1Char(')');
    if (!ExecuteSQL(sql))
        return std::nullopt;
    return LastInsertedKey();
}

} // namespace

QString storedObjectName(ExchangeKind kind, const QString& name)
{
    const int longest = kind == ExchangeKind::Datei ? kMaxImportedFileName : kMaxObjectName;
    return vbTrim(leftWhole(vbTrim(name), longest));
}

QString takeOverStamp()
{
    return clock().now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

namespace {

// The object's writes as one unit, undone unless committed. On its own it is a
// transaction. Inside the caller's transaction (one press) an updated object
// is a savepoint of it; an added object needs none, since undoing it is
// removing its rows again, and a savepoint would cost a journal write for
// every object of the press.
class ObjectUnit
{
public:
    explicit ObjectUnit(ExchangeKind kind) : m_kind(kind), m_transaction(gcnnDB()) {}
    ~ObjectUnit()
    {
        if (m_done)
            return;
        if (m_savepoint) {
            gcnnDB().executeNative(QStringLiteral("ROLLBACK TO takeover"));
            gcnnDB().executeNative(QStringLiteral("RELEASE takeover"));
        } else if (m_inPress && m_added) {
            const QString nr = QString::number(*m_added);
            const bool files = m_kind == ExchangeKind::Datei;
            gcnnDB().executeNative(
                (files ? QStringLiteral("DELETE FROM Dateibegriff WHERE DateiNr = ")
                       : QStringLiteral("DELETE FROM BildBegriff WHERE BildNr = ")) +
                nr);
            gcnnDB().executeNative((files ? QStringLiteral("DELETE FROM Datei WHERE DateiNr = ")
                                          : QStringLiteral("DELETE FROM Bild WHERE BildNr = ")) +
                                   nr);
        }
    }
    bool begin(bool adding, DbError* error)
    {
        m_inPress = gcnnDB().inTransaction();
        if (!m_inPress)
            return m_transaction.begin(error);
        m_savepoint = !adding;
        return !m_savepoint || gcnnDB().executeNative(QStringLiteral("SAVEPOINT takeover"), error);
    }
    void added(qint32 key) { m_added = key; }
    bool commit(DbError* error)
    {
        if (!m_inPress)
            m_done = m_transaction.commit(error);
        else
            m_done =
                !m_savepoint || gcnnDB().executeNative(QStringLiteral("RELEASE takeover"), error);
        return m_done;
    }

private:
    ExchangeKind m_kind;
    Transaction m_transaction;
    bool m_inPress = false;
    bool m_savepoint = false;
    std::optional<qint32> m_added;
    bool m_done = false;
};

} // namespace

bool takeOverObject(const TakeOverPress& press, const TakeOverRow& row)
{
    const ExchangeKind kind = press.import->kind();
    // Looked up under the name it is stored under, so that the object a
    // longer name added before is found again and not added once more.
    std::optional<qint32> found;
    if (!lookUp(kind, storedObjectName(kind, row.name), &found))
        return false;
    const bool adding = !found || press.insertNew;
    ObjectUnit transaction(kind);
    DbError error;
    if (!transaction.begin(adding, &error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }

    // The name the object is stored under: its own, or with the stamp when a
    // new one is added beside the stored one of the same name.
    const bool stamped = found && press.insertNew;
    const QString name =
        stamped ? vbTrim(row.name) + QStringLiteral(" (") + press.stamp + QLatin1Char(')')
                : row.name;
    std::optional<qint32> target;
    if (adding) {
        target = insertObject(kind, name, row, stamped);
    } else {
        target = found;
        const QString nr = QString::number(*target);
        const bool cleared =
            kind == ExchangeKind::Datei
                ? ExecuteSQL(QStringLiteral("UPDATE Datei SET ForeColor = ") +
                             colour(row.foreColor) + QStringLiteral(",BackColor = ") +
                             colour(row.backColor) + QStringLiteral(" WHERE DateiNr = ") + nr +
                             QLatin1Char(';')) &&
                      ExecuteSQL(QStringLiteral("DELETE FROM Dateibegriff  WHERE DateiNr = ") + nr +
                                 QLatin1Char(';'))
                : ExecuteSQL(QStringLiteral("DELETE FROM BildBegriff  WHERE BildNr = ") + nr +
                             QLatin1Char(';'));
        if (!cleared)
            return false;
    }
    if (adding && target)
        transaction.added(*target);
    if (!target)
        return false;
    const QString stored = storedObjectName(kind, name);
    const bool written = kind == ExchangeKind::Datei
                             ? press.import->insertTerms(row.fileNumber, *target, stored)
                             : press.import->insertSlots(row.fileNumber, *target, stored,
                                                         press.importPath, press.store);
    if (!written)
        return false;
    if (!transaction.commit(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace zerin
