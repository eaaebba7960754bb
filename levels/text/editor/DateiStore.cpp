/*
 * Reads and writes a file object's row in Datei and its terms in Dateibegriff. Text with CR LF
 * between lines is split into terms of at most kTermLength characters when saved and joined back,
 * each term followed by CR LF, when loaded. Saves of an existing object check inside one
 * transaction that its row still exists before rewriting colours and all terms; createDatei
 * inserts the row and its terms in one transaction under the key just inserted. Colours are
 * converted between QColor and the blue-green-red long form here too.
 */
#include "DateiStore.h"

#include "Database.h"
#include "ModZerin.h"
#include "Prompt.h"
#include "SqlLiterals.h"
#include "TextUtil.h"

#include <functional>

namespace zerin {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString number(qint32 value)
{
    return QString::number(value);
}

// An empty database value gives the caller's default colour instead of zero.
qint32 colourOf(const QVariant& value, qint32 whenEmpty)
{
    if (isEmptyValue(value))
        return whenEmpty;
    return qint32(value.toLongLong());
}

// Removes every term of the object, so the following inserts replace rather than extend them.
QString deleteTerms(qint32 dateiNr)
{
    return QStringLiteral("DELETE * FROM Dateibegriff WHERE DateiNr = ") + number(dateiNr) + u';';
}

// Where a line is cut: after 255 characters, or one earlier so that a
// character made of two code units is never split.
qsizetype pieceLength(const QString& line, qsizetype start)
{
    return leftWhole(line.mid(start), DateiStore::kTermLength).size();
}

} // namespace

QColor colorFromVb(qint32 value)
{
    const quint32 v = quint32(value);
    // Low byte red, next green, third blue; the top byte is ignored: 0x00FF8000 gives red 0, green
    // 0x80, blue 0xFF.
    return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
}

qint32 vbFromColor(const QColor& color)
{
    // The inverse: QColor(255, 0, 0) gives 255.
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QString DateiStore::termsText(const QStringList& terms)
{
    // Every term, the last one too, is followed by CR LF; no terms give the empty text.
    QString text;
    for (const QString& term : terms)
        text += term + kCrLf;
    return text;
}

QStringList DateiStore::splitTerms(const QString& text)
{
    QStringList terms;
    QString line;
    auto flush = [&] {
        // An empty line still yields one empty term, so blank lines survive a save.
        if (line.isEmpty()) {
            terms << QString();
            return;
        }
        // A longer line is cut into pieces: 600 characters give 255, 255 and 90.
        for (qsizetype start = 0; start < line.size();) {
            const qsizetype length = pieceLength(line, start);
            terms << line.mid(start, length);
            start += length;
        }
        line.clear();
    };
    // A CR is dropped and an LF ends the line; a lone CR breaks nothing, so "A\rB" gives "AB". The
    // last character also ends a line, so "A\r\nB" gives "A" and "B", "A\r\n" gives only "A", and
    // the empty text gives no terms.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            line += c;
        if (c == u'\n' || i == text.size() - 1)
            flush();
    }
    return terms;
}

std::optional<QString> DateiStore::loadTermsText(qint32 dateiNr)
{
    // Ordering by DateibegriffNr returns the terms in the order they were inserted.
    RecordsetPtr rs =
        OpenRecordset(QStringLiteral("SELECT Dateibegriff From Dateibegriff WHERE DateiNr = ") +
                      number(dateiNr) + QStringLiteral(" ORDER BY DateibegriffNr;"));
    // Without a recordset there is no text; otherwise each row, possibly none, gives a term.
    if (!rs)
        return std::nullopt;
    QStringList terms;
    for (; !rs->eof(); rs->moveNext())
        terms << textOf(rs->value(0));
    return termsText(terms);
}

std::optional<DateiRecord> DateiStore::loadDatei(qint32 dateiNr)
{
    RecordsetPtr rs = OpenRecordset(
        QStringLiteral("SELECT Datei, ForeColor, BackColor FROM Datei WHERE DateiNr = ") +
        number(dateiNr) + u';');
    if (!rs)
        return std::nullopt;
    DateiRecord row;
    row.name = textOf(rs->value(QStringLiteral("Datei")));
    // Missing colours fall back to black text on white.
    row.foreColor = colourOf(rs->value(QStringLiteral("ForeColor")), DateiRecord::kBlack);
    row.backColor = colourOf(rs->value(QStringLiteral("BackColor")), DateiRecord::kWhite);
    return row;
}

std::optional<QString> DateiStore::nameFromAnswer(const QString& answer)
{
    // A name of blanks alone (tabs and other spacing characters too) is no name.
    if (answer.trimmed().isEmpty())
        return std::nullopt;
    // The name is stored in capitals, trimmed at both ends.
    QString name = vbTrim(vbUCase(answer));
    // The name is stored without blanks at its ends, so the cut must not leave
    // one: the caption and the opener's list then show the name as stored.
    if (name.size() > kNameLength)
        name = vbTrim(leftWhole(name, kNameLength));
    return name;
}

DateiLookup DateiStore::findDatei(const QString& name, qint32 level)
{
    RecordsetPtr rs;
    const QueryStatus status = OpenRecordset(
        rs, QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE ") + DateiLevelCondition(level) +
                QStringLiteral(" AND Datei = ") + SqlQuote(name) + u';');
    // NotFound and Failed carry the number 0; Found carries the first matching row's number.
    if (status == QueryStatus::Failed)
        return {DateiLookup::Status::Failed, 0};
    if (status == QueryStatus::NoRows)
        return {DateiLookup::Status::NotFound, 0};
    return {DateiLookup::Status::Found, qint32(rs->value(QStringLiteral("DateiNr")).toLongLong())};
}

bool DateiStore::insertTerms(const QString& text, qint32 dateiNr)
{
    // Inserting stops at the first failed term and returns false.
    for (const QString& term : splitTerms(text)) {
        if (!ExecuteSQL(
                QStringLiteral("INSERT INTO Dateibegriff ( DateiBegriff, DateiNr ) VALUES ( ") +
                SqlQuote(term) + QStringLiteral(" , ") + number(dateiNr) + QStringLiteral(" );")))
            return false;
    }
    return true;
}

bool DateiStore::rewriteExisting(qint32 dateiNr, const std::function<bool()>& work)
{
    // The object may have gone while its editor was open (deleted, or replaced
    // under its name by an analysis save): its terms would then be stored under
    // a number that no object bears. The look-up runs inside the transaction
    // that writes, so nothing can take the row away in between.
    bool missing = false;
    // The existence check and the writes run in the same transaction.
    const bool stored = InOneTransaction([&] {
        RecordsetPtr rs;
        switch (OpenRecordset(rs, QStringLiteral("SELECT DateiNr FROM Datei WHERE DateiNr = ") +
                                      number(dateiNr) + u';')) {
        case QueryStatus::Failed:
            return false;
        case QueryStatus::NoRows:
            // Only flagged here, so the message appears after the transaction has ended rather
            // than inside it.
            missing = true;
            return false;
        case QueryStatus::Rows:
            break;
        }
        return work();
    });
    if (missing)
        MsgBox(QStringLiteral("Diese Datei ist nicht mehr vorhanden!"), MsgButtons::OK,
               MsgIcon::Information);
    return stored;
}

bool DateiStore::saveDatei(qint32 dateiNr, const QString& text, qint32 foreColor, qint32 backColor)
{
    return rewriteExisting(dateiNr, [&] {
        // Terms are deleted, colours updated, then terms inserted; && stops at the first failed
        // step.
        return ExecuteSQL(deleteTerms(dateiNr)) &&
               ExecuteSQL(QStringLiteral("UPDATE Datei SET ForeColor = ") + number(foreColor) +
                          QStringLiteral(", BackColor = ") + number(backColor) +
                          QStringLiteral(" WHERE DateiNr = ") + number(dateiNr) + u';') &&
               insertTerms(text, dateiNr);
    });
}

bool DateiStore::overwriteDatei(qint32 dateiNr, const QString& text, qint32 foreColor,
                                qint32 backColor)
{
    return rewriteExisting(dateiNr, [&] {
        // The same work as saveDatei with the colour update first.
        return ExecuteSQL(QStringLiteral("UPDATE Datei SET ForeColor = ") + number(foreColor) +
                          QStringLiteral(", BackColor = ") + number(backColor) +
                          QStringLiteral(" WHERE DateiNr=") + number(dateiNr) + u';') &&
               ExecuteSQL(deleteTerms(dateiNr)) && insertTerms(text, dateiNr);
    });
}

std::optional<qint32> DateiStore::createDatei(const QString& name, qint32 level,
                                              const QString& text, qint32 foreColor,
                                              qint32 backColor)
{
    qint32 dateiNr = 0;
    const bool stored = InOneTransaction([&] {
        // BE is set to 5 for level 5 and to NULL for every other level.
        if (!ExecuteSQL(
                QStringLiteral("INSERT INTO Datei ( Datei, ForeColor, BackColor, BE ) SELECT ") +
                SqlQuote(name) + QStringLiteral(", ") + number(foreColor) + QStringLiteral(", ") +
                number(backColor) +
                (level == 5 ? QStringLiteral(", 5;") : QStringLiteral(", NULL;"))))
            return false;
        // The new row's own key: another object of the same name may exist.
        const std::optional<qint32> inserted = LastInsertedKey();
        if (!inserted)
            return false;
        dateiNr = *inserted;
        return insertTerms(text, dateiNr);
    });
    // Any failed step, the key look-up included, yields no number.
    if (!stored)
        return std::nullopt;
    return dateiNr;
}

} // namespace zerin
