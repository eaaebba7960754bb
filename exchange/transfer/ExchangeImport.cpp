#include "ExchangeImport.h"

#include "AdoXmlReader.h"
#include "Database.h"
#include "PictureCopies.h"
#include "Prompt.h"
#include "SqlLiterals.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace zerin {

namespace {

QString numberOrNull(const ExchangeValue& value)
{
    const std::optional<qint32> n = exchangeInt(value);
    return n ? QString::number(*n) : QStringLiteral("Null");
}

} // namespace

void ExchangeImport::read(const QString& path)
{
    m_rows = {};
    m_objects.clear();
    m_rowsOf.clear();
    m_read = false;
    m_at = {};
    if (m_kind == ExchangeKind::Bild && !QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("Die XML-Datei konnte nicht gefunden werden!"), MsgButtons::OK,
               MsgIcon::Critical);
        return;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("Die Datei '") + path + QStringLiteral("' konnte nicht geöffnet werden."),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    AdoXmlReader reader;
    QString why;
    ExchangeColumnsAt at;
    if (!reader.read(&file) || !checkExchangeRows(m_kind, reader.rowSet(), &at, &why)) {
        MsgBox(kInvalidExchangeFileMessage, MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    m_rows = reader.takeRowSet();
    m_at = at;
    m_read = true;
    for (size_t i = 0; i < m_rows.rows.size(); ++i)
        m_rowsOf[exchangeInt(m_rows.value(m_rows.rows[i], m_at.number)).value_or(0)].push_back(i);
    if (m_rows.rows.empty()) {
        if (m_kind == ExchangeKind::Datei)
            MsgBox(QStringLiteral("Die Datei enthält keine Datensätze."), MsgButtons::OK,
                   MsgIcon::Critical);
        return;
    }
    QSet<QString> keys;
    QString last;
    for (const ExchangeRow& row : m_rows.rows) {
        const QString number = m_rows.value(row, m_at.number).value_or(QString());
        if (number == last)
            continue;
        last = number;
        ImportedObject object;
        object.number = exchangeInt(m_rows.value(row, m_at.number)).value_or(0);
        object.key = QString::number(object.number) + QLatin1Char('K');
        if (keys.contains(object.key)) {
            MsgBox(QStringLiteral("Der Schlüssel ist in der Auflistung nicht eindeutig."),
                   MsgButtons::OK, MsgIcon::Critical);
            return;
        }
        keys.insert(object.key);
        // A value the file leaves out (a colour the database held none of) is
        // listed as an empty text.
        object.name = m_rows.value(row, m_at.name).value_or(QString());
        const bool files = m_kind == ExchangeKind::Datei;
        object.sub2 = m_rows.value(row, files ? m_at.fore : m_at.value).value_or(QString());
        object.sub3 = m_rows.value(row, files ? m_at.back : m_at.type).value_or(QString());
        m_objects.push_back(std::move(object));
    }
}

const std::vector<size_t>& ExchangeImport::rowsOf(qint32 number) const
{
    static const std::vector<size_t> none;
    const auto it = m_rowsOf.constFind(number);
    return it == m_rowsOf.constEnd() ? none : *it;
}

QStringList ExchangeImport::terms(qint32 number) const
{
    QStringList out;
    for (size_t i : rowsOf(number))
        out << m_rows.value(m_rows.rows[i], m_at.value).value_or(QString());
    return out;
}

bool ExchangeImport::insertTerms(qint32 number, qint32 target) const
{
    // The terms go in file order, many rows a statement: their counter keys
    // keep that order as one statement a row would.
    constexpr int kRowsPerStatement = 400; // below SQLite's 500 rows of one VALUES list
    const QString head = QStringLiteral("Insert into Dateibegriff (DateiNr, DateiBegriff) VALUES (") +
                         QString::number(target) + QStringLiteral(", ");
    QString sql;
    int inStatement = 0;
    const auto flush = [&] {
        const bool ok = inStatement == 0 || ExecuteSQL(sql);
        sql.clear();
        inStatement = 0;
        return ok;
    };
    for (size_t i : rowsOf(number)) {
        const ExchangeValue& term = m_rows.value(m_rows.rows[i], m_at.value);
        if (!term)
            continue;
        sql += (inStatement == 0 ? head : QStringLiteral(", (") + QString::number(target) + QStringLiteral(", ")) +
               SqlQuote(*term) + QLatin1Char(')');
        if (++inStatement == kRowsPerStatement && !flush())
            return false;
    }
    return flush();
}

bool ExchangeImport::insertSlots(qint32 number, qint32 target, const QString& importPath,
                                 const QString& store) const
{
    // The copies of one object: a picture in two of its slots is copied once.
    CopyCache cache;
    if (!m_read)
        return true;
    const std::vector<size_t>& rows = rowsOf(number);
    if (!ExecuteSQL(QStringLiteral("DELETE FROM BildBegriff WHERE BildNr = ") + QString::number(target)))
        return false;
    for (size_t i : rows) {
        const ExchangeRow& row = m_rows.rows[i];
        QString text = m_rows.value(row, m_at.value).value_or(QString());
        const ExchangeValue& type = m_rows.value(row, m_at.type);
        if (exchangeInt(type) == 1)
            text = ImportBildFile(cache, text, importPath, store);
        if (!ExecuteSQL(QStringLiteral("Insert into Bildbegriff (BildNr, BildBegriff, BildTyp, sort) VALUES (") +
                        QString::number(target) + QStringLiteral(", ") + SqlQuote(text) +
                        QStringLiteral(", ") + numberOrNull(type) + QStringLiteral(", ") +
                        numberOrNull(m_rows.value(row, m_at.sort)) + QLatin1Char(')')))
            return false;
    }
    return true;
}

} // namespace zerin
