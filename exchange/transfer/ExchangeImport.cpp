/*
 * Reads an exchange file into an ImportedRows sink and serves the import list and the take-over
 * from its rows. read() clears the old state, streams the file through AdoXmlReader, calls
 * finish() and sets how many runs the list shows. object() and term() use m_rows unchecked, so
 * they need a successful read. insertTerms sends an object's terms as batched multi-row INSERTs;
 * insertSlots replaces its slots one row at a time.
 */
#include "ExchangeImport.h"

#include "AdoXmlReader.h"
#include "Database.h"
#include "PictureCopies.h"
#include "Prompt.h"
#include "SizeRules.h"
#include "SqlLiterals.h"

#include <QFile>
#include <QFileInfo>

namespace zerin {

namespace {

QString numberOrNull(std::optional<qint32> n)
{
    return n ? QString::number(*n) : QStringLiteral("Null");
}

} // namespace

void ExchangeImport::read(const QString& path)
{
    // Cleared first, so any failure below leaves no rows and nothing listed.
    m_rows.reset();
    m_listed = 0;
    // Only picture imports get this message; a missing file of file objects gets the open failure
    // below.
    if (m_kind == ExchangeKind::Bild && !QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("Die XML-Datei konnte nicht gefunden werden!"), MsgButtons::OK,
               MsgIcon::Critical);
        return;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("Die Datei '") + path +
                   QStringLiteral("' konnte nicht geöffnet werden."),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    m_rows.emplace(m_kind);
    AdoXmlReader reader;
    if (!reader.read(&file, *m_rows)) {
        // Dropped on a failed read, so isRead() turns false.
        m_rows.reset();
        MsgBox(kInvalidExchangeFileMessage, MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    m_rows->finish();
    // An empty picture file is not reported yet stays read, listing no objects.
    if (m_rows->rowCount() == 0) {
        if (m_kind == ExchangeKind::Datei)
            MsgBox(QStringLiteral("Die Datei enthält keine Datensätze."), MsgButtons::OK,
                   MsgIcon::Critical);
        return;
    }
    // The list takes the objects up to the first that comes again after
    // another object's rows.
    m_listed = m_rows->firstRepeatedRun();
    if (m_listed < m_rows->runCount())
        MsgBox(QStringLiteral("Der Schlüssel ist in der Auflistung nicht eindeutig."),
               MsgButtons::OK, MsgIcon::Critical);
}

ImportedObject ExchangeImport::object(size_t index) const
{
    ImportedObject object;
    object.number = m_rows->runNumber(index);
    // E.g. number 12 gets the key "12K".
    object.key = QString::number(object.number) + QLatin1Char('K');
    // A value the file leaves out (a colour the database held none of) is
    // listed as an empty text.
    object.name = m_rows->runName(index);
    object.sub2 = m_rows->runSub2(index);
    object.sub3 = m_rows->runSub3(index);
    return object;
}

std::vector<ImportedObject> ExchangeImport::objects() const
{
    std::vector<ImportedObject> out;
    out.reserve(m_listed);
    for (size_t i = 0; i < m_listed; ++i)
        out.push_back(object(i));
    return out;
}

std::vector<size_t> ExchangeImport::rowsOf(qint32 number) const
{
    return m_rows ? m_rows->rowsOf(number) : std::vector<size_t>{};
}

QString ExchangeImport::term(size_t row) const
{
    return m_rows->value(row).value_or(QString());
}

QStringList ExchangeImport::terms(qint32 number) const
{
    QStringList out;
    const std::vector<size_t> rows = rowsOf(number);
    out.reserve(qsizetype(rows.size()));
    for (size_t i : rows)
        out << term(i);
    return out;
}

bool ExchangeImport::insertTerms(qint32 number, qint32 target, const QString& name) const
{
    const RefusedFieldLabel label(QStringLiteral("DateiBegriff"), termFieldLabel(name));
    // The terms go in file order, many rows a statement: their counter keys
    // keep that order as one statement a row would.
    constexpr int kRowsPerStatement = 400; // below SQLite's 500 rows of one VALUES list
    const QString head =
        QStringLiteral("Insert into Dateibegriff (DateiNr, DateiBegriff) VALUES (") +
        QString::number(target) + QStringLiteral(", ");
    QString sql;
    int inStatement = 0;
    // An empty batch counts as success; the batch is reset whether or not it ran.
    const auto flush = [&] {
        const bool ok = inStatement == 0 || ExecuteSQL(sql);
        sql.clear();
        inStatement = 0;
        return ok;
    };
    for (size_t i : rowsOf(number)) {
        const std::optional<QString> term = m_rows->value(i);
        if (!term)
            continue;
        // The first row opens a statement and later ones append a tuple: "... VALUES (9, 'a'), (9,
        // 'b')".
        sql += (inStatement == 0
                    ? head
                    : QStringLiteral(", (") + QString::number(target) + QStringLiteral(", ")) +
               SqlQuote(*term) + QLatin1Char(')');
        // E.g. 401 terms give a statement of 400 here and one of 1 at the end; statements sent
        // before a failure have already run.
        if (++inStatement == kRowsPerStatement && !flush())
            return false;
    }
    return flush();
}

bool ExchangeImport::insertSlots(qint32 number, qint32 target, const QString& name,
                                 const QString& importPath, const QString& store) const
{
    // The copies of one object: a picture in two of its slots is copied once.
    CopyCache cache;
    // Without a read file nothing is written and the stored slots stay.
    if (!m_rows)
        return true;
    const std::vector<size_t> rows = rowsOf(number);
    // The stored slots go first, so the object ends with exactly the file's slots.
    if (!ExecuteSQL(QStringLiteral("DELETE FROM BildBegriff WHERE BildNr = ") +
                    QString::number(target)))
        return false;
    for (size_t i : rows) {
        // A NULL value is written as an empty text, whereas a NULL type or sort becomes Null.
        QString text = m_rows->value(i).value_or(QString());
        const std::optional<qint32> type = m_rows->type(i);
        // A type 1 slot names a picture file, which is copied into the store; the slot takes what
        // ImportBildFile returns.
        if (type == 1)
            text = ImportBildFile(cache, text, importPath, store);
        const std::optional<qint32> sort = m_rows->sort(i);
        std::optional<RefusedFieldLabel> label;
        if (sort)
            label.emplace(QStringLiteral("BildBegriff"), slotFieldLabel(*sort, name));
        if (!ExecuteSQL(
                QStringLiteral(
                    "Insert into Bildbegriff (BildNr, BildBegriff, BildTyp, sort) VALUES (") +
                QString::number(target) + QStringLiteral(", ") + SqlQuote(text) +
                QStringLiteral(", ") + numberOrNull(type) + QStringLiteral(", ") +
                numberOrNull(sort) + QLatin1Char(')')))
            return false;
    }
    return true;
}

} // namespace zerin
