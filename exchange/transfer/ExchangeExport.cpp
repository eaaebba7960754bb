/*
 * Turns the ticked objects into exchange rows with one query and writes them as an exchange file
 * once the user agrees. ExportData checks the request, gets the rows from exportRows, asks to
 * start, empties the export folder and guards the target, deleting through removeFile. For picture
 * objects it copies the picture files and drops blank slots before AdoXmlWriter saves. A declined
 * prompt or a failure ends with false, and files deleted up to then stay deleted.
 */
#include "ExchangeExport.h"

#include "AdoXmlWriter.h"
#include "AppPaths.h"
#include "Database.h"
#include "PictureCopies.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "WaitCursor.h"
#include "WindowInterfaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zerin {

namespace {

void clearStatusPanel()
{
    if (gfrmMain)
        gfrmMain->setStatusPanelText(1, QString());
}

// NULL or invalid gives NULL; an Int or LongLong field becomes its decimal text, e.g. 42 as "42",
// and any other type becomes QVariant's text.
ExchangeValue fieldText(const Recordset& rs, int index)
{
    const QVariant v = rs.value(index);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return QString::number(v.toLongLong());
    return v.toString();
}

// Stop means the user declined or the removal failed and its error was shown, so the export must
// end.
enum class Removal
{
    Removed,
    Stop
};

// Deletes a file of the export folder; a file that cannot go for lack of write
// permission is offered to the user first.
Removal removeFile(const QString& path)
{
    if (QFile::remove(path))
        return Removal::Removed;
    // Only a file without write permission gets the offer; any other failure goes straight to the
    // error message.
    if (!QFileInfo(path).isWritable()) {
        if (MsgBox(QStringLiteral("Die Datei '") + path +
                       QStringLiteral(
                           "' ist schreibgeschützt! Möchten Sie die Datei dennoch löschen?"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return Removal::Stop;
        // Adding the owner's write permission lets the second attempt remove a read-only file.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        if (QFile::remove(path))
            return Removal::Removed;
    }
    // A QFile object is used here because its failed remove leaves an errorString to show.
    QFile file(path);
    file.remove();
    clearStatusPanel();
    MsgBox(file.errorString());
    return Removal::Stop;
}

} // namespace

// The numbers go in as an IN list, e.g. {3, 17} gives "In (3, 17)"; ExportData refuses an empty
// selection before calling this.
std::optional<ExchangeRowSet> exportRows(ExchangeKind kind, const QList<qint32>& numbers)
{
    QStringList in;
    for (qint32 n : numbers)
        in << QString::number(n);
    QString sql =
        kind == ExchangeKind::Datei
            ? QStringLiteral(
                  "SELECT Datei.DateiNr, Datei.Datei, Datei.ForeColor, Datei.BackColor, "
                  "Dateibegriff.DateiBegriff FROM Datei LEFT JOIN Dateibegriff ON Datei.DateiNr = "
                  "Dateibegriff.DateiNr WHERE Datei.DateiNr In (pstrInClause) ORDER BY "
                  "Datei.Datei, "
                  "Dateibegriff.DateiBegriffNr;")
            : QStringLiteral(
                  "SELECT Bild.BildNr, Bild.Bild, Bildbegriff.BildBegriff, Bildbegriff.BildTyp, "
                  "Bildbegriff.sort FROM Bild LEFT JOIN Bildbegriff ON Bild.BildNr = "
                  "Bildbegriff.BildNr WHERE Bild.BildNr In (pstrInClause) ORDER BY Bild.Bild, "
                  "Bildbegriff.BildBegriffNr;");
    sql.replace(QStringLiteral("pstrInClause"), in.join(QStringLiteral(", ")));
    RecordsetPtr rs;
    const QueryStatus status = OpenRecordset(rs, sql);
    if (status == QueryStatus::Failed)
        return std::nullopt;
    ExchangeRowSet rows;
    // Names come from exchangeColumns(kind) while fields are read by position, so the SELECT list
    // must keep their order. The LEFT JOIN keeps an object without terms or slots as one row with
    // a NULL term.
    for (const ExchangeColumn& c : exchangeColumns(kind))
        rows.columns << c.name;
    if (status == QueryStatus::NoRows)
        return rows;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        ExchangeRow row;
        for (int i = 0; i < rows.columns.size(); ++i)
            row.push_back(fieldText(*rs, i));
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

bool ExportData(const ExportRequest& request)
{
    if (request.numbers.isEmpty()) {
        MsgBox(QStringLiteral("Sie haben keine Dateien markiert!"), MsgButtons::OK,
               MsgIcon::Information);
        return false;
    }
    // An empty folder would mean the root folder of the file system.
    if (vbTrim(request.folder).isEmpty()) {
        MsgBox(QStringLiteral("Bitte geben Sie einen Exportpfad an!"), MsgButtons::OK,
               MsgIcon::Information);
        return false;
    }
    // E.g. "C:/out" and "x.xml" give "C:/out/x.xml".
    QString folder = request.folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString target = folder + request.fileName;

    // The rows are read before any prompt or deletion, so an empty result leaves the folder
    // untouched.
    std::optional<ExchangeRowSet> rows = exportRows(request.kind, request.numbers);
    if (!rows)
        return false;
    if (rows->rows.empty()) {
        if (request.beep)
            request.beep();
        clearStatusPanel();
        MsgBox(QStringLiteral("Ihre Einstellungen lieferten keine Daten!"), MsgButtons::OK,
               MsgIcon::Information);
        return false;
    }
    if (MsgBox(QStringLiteral("Export von ") + QString::number(request.numbers.size()) +
                   QStringLiteral(" Datei(en) jetzt starten?"),
               MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return false;

    const QDir dir(folder);
    // Only files are listed; a folder that does not exist lists none and is not cleared.
    const QStringList listed = dir.entryList(QDir::Files, QDir::NoSort);
    if (!listed.isEmpty()) {
        if (MsgBox(QStringLiteral("Dateien im Order '") + folder +
                       QStringLiteral("' werden vor dem Export gelöscht!"),
                   MsgButtons::YesNo, MsgIcon::Information) != MsgResult::Yes) {
            MsgBox(QStringLiteral("Der Export wurde abgebrochen!"), MsgButtons::OK,
                   MsgIcon::Information);
            return false;
        }
        // Stops at the first file that cannot go; the ones removed before it stay removed.
        for (const QString& name : listed) {
            if (removeFile(folder + name) == Removal::Stop)
                return false;
        }
    }
    const QFileInfo existing(target);
    if (existing.isFile() && !existing.isHidden()) {
        if (MsgBox(QStringLiteral("Datei '") + target +
                       QStringLiteral("' existiert bereits! Überschreiben?"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return false;
        if (removeFile(target) == Removal::Stop)
            return false;
    }

    const WaitCursor wait;
    if (request.kind == ExchangeKind::Bild) {
        CopyCache cache;
        const int value = rows->column(u"BildBegriff");
        const int type = rows->column(u"BildTyp");
        std::vector<ExchangeRow> kept;
        for (ExchangeRow& row : rows->rows) {
            ExchangeValue& slot = row[size_t(value)];
            // Only type 1 slots carry a picture path: the file is copied into the export folder
            // and the slot takes what ExportBildFile returns, with one CopyCache serving every
            // row.
            if (exchangeInt(row[size_t(type)]) == 1)
                slot = ExportBildFile(cache, slot.value_or(QString()), folder);
            // Empty slots, slots whose picture was not copied and the one empty
            // row of an object without slots are not written.
            if (!vbTrim(slot.value_or(QString())).isEmpty())
                kept.push_back(std::move(row));
        }
        rows->rows = std::move(kept);
    }
    AdoXmlWriter writer;
    // The writer's own error text is shown.
    if (!writer.save(target, exchangeColumns(request.kind), *rows)) {
        clearStatusPanel();
        MsgBox(writer.errorString());
        return false;
    }
    return true;
}

} // namespace zerin
