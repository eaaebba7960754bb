#include "AnalysisStore.h"

#include "Database.h"
#include "Prompt.h"
#include "SizeRules.h"
#include "SqlLiterals.h"

namespace zerin {

namespace {

// Only the objects shared by the levels 1, 2, 4, 6 and 7; a level 5 object of
// the same name is none of the analysis save's business.
QString sharedNamed(const QString& name)
{
    return QStringLiteral("BE IS NULL AND Datei = ") + SqlQuote(name);
}

} // namespace

std::optional<qint32> AnalysisStore::findShared(const QString& name)
{
    RecordsetPtr rs;
    if (OpenRecordset(rs, QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE ") +
                              sharedNamed(name) + u';') != QueryStatus::Rows)
        return std::nullopt;
    return rs->value(QStringLiteral("DateiNr")).toInt();
}

std::optional<qint32> AnalysisStore::save(const QString& name, const QStringList& terms)
{
    const QString where = sharedNamed(name);
    qint32 dateiNr = 0;
    const bool stored = InOneTransaction([&] {
        // The old object goes with its terms, so none are left without their
        // object.
        if (!ExecuteSQL(QStringLiteral("DELETE * FROM Dateibegriff WHERE DateiNr IN (SELECT "
                                       "DateiNr FROM Datei WHERE ") +
                        where + QStringLiteral(");")))
            return false;
        if (!ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE ") + where + u';'))
            return false;
        if (!ExecuteSQL(
                QStringLiteral("INSERT INTO Datei ( Datei, ForeColor, BackColor ) SELECT ") +
                SqlQuote(name) + QStringLiteral(", 0, 16777215;")))
            return false;
        const std::optional<qint32> inserted = LastInsertedKey();
        if (!inserted)
            return false;
        dateiNr = *inserted;
        const RefusedFieldLabel label(QStringLiteral("DateiBegriff"),
                                      termFieldLabel(name.trimmed()));
        for (const QString& term : terms) {
            // One missing term would make the object another than the list:
            // the whole save is undone instead.
            if (!ExecuteSQL(
                    QStringLiteral("INSERT INTO Dateibegriff ( DateiBegriff, DateiNr ) SELECT ") +
                    SqlQuote(term) + QStringLiteral(", ") + QString::number(dateiNr) + u';'))
                return false;
        }
        return true;
    });
    if (!stored)
        return std::nullopt;
    return dateiNr;
}

} // namespace zerin
