/*
 * Runs a fixed series of read-only queries against an open connection and turns each anomaly it
 * finds into one text line in m_findings. findings() clears that list and then calls the five
 * checks in a fixed order. Every check goes through rows(), which runs one query and converts each
 * field to text. When a query fails, rows() records the failure as a finding and marks the result
 * not ok, so the calling check stops or skips that part. A failed query in one check never stops
 * the checks after it. Long lists of one kind are capped at kShownPerKind lines plus a line with
 * the total.
 */
#include "DatabaseCheck.h"

#include "Database.h"
#include "Schema.h"

#include <vector>

namespace zerin {

namespace {

// The name checkSeeds looks for among BE 5 file objects; it is compared and counted by exact name.
const QString kBe5Seed = QStringLiteral("ENTSWITCHEN");
// The expected terms in DateibegriffNr order; the comparison is of whole lists, so a wrong order,
// a missing term or an extra term each count as a finding.
const QStringList kBe5SeedTerms = {QStringLiteral("OPTIMALSTES ENTSWITCHEN"),
                                   QStringLiteral("DER TEXT-ADRESSEN UND BILD-ADRESSEN"),
                                   QStringLiteral("IN ALLEN IHREN DIMENSIONEN")};
const QString kPictureSeed = QStringLiteral("ÜBUNGSBILDER");
// The colours of the seed's slots 7 to 12; slots 1 to 6 hold pictures.
const QStringList kPictureSeedColours = {QStringLiteral("8454143"),  QStringLiteral("65535"),
                                         QStringLiteral("33023"),    QStringLiteral("255"),
                                         QStringLiteral("16744576"), QStringLiteral("16711680")};
// The first half (six) are picture slots; the second half are colour slots, and they index
// kPictureSeedColours by slot index minus six.
constexpr int kSlots = 12;
// Enough of a long list of findings of one kind to see what is wrong.
constexpr int kShownPerKind = 10;

} // namespace

// The rows of a query as texts, row by row.
struct DatabaseCheck::Rows
{
    // One QStringList per result row, holding the field values as text in column order.
    std::vector<QStringList> values;
    // False only when the query itself failed; then values is empty and the failure is already a
    // finding.
    bool ok = true;
};

DatabaseCheck::Rows DatabaseCheck::rows(const QString& what, const QString& sql)
{
    Rows out;
    RecordsetPtr rs;
    DbError error;
    // The finding names the check, the driver's error text and the SQL, so the failing statement
    // can be rerun by hand.
    if (!m_connection.queryNative(sql, rs, &error)) {
        m_findings
            << QStringLiteral("%1: the query failed: %2 [%3]").arg(what, error.description, sql);
        out.ok = false;
        return out;
    }
    // A null recordset after a successful query yields no rows instead of a dereference.
    for (; rs && !rs->eof(); rs->moveNext()) {
        QStringList row;
        for (int c = 0; c < rs->fieldCount(); ++c)
            row << rs->value(c).toString();
        out.values.push_back(row);
    }
    return out;
}

QStringList DatabaseCheck::findings()
{
    // Clearing first makes a repeated call report only the current state, not the findings of
    // earlier calls.
    m_findings.clear();
    checkIntegrity();
    checkVersion();
    checkSeeds();
    checkOrphans();
    checkPictureSlots();
    return m_findings;
}

void DatabaseCheck::checkIntegrity()
{
    const Rows result =
        rows(QStringLiteral("integrity check"), QStringLiteral("PRAGMA integrity_check"));
    if (!result.ok)
        return;
    // The database counts as intact only with exactly one row reading "ok"; any other answer is
    // passed on row by row.
    if (result.values.size() == 1 && result.values[0].value(0) == QLatin1String("ok"))
        return;
    // An empty answer would add nothing in the loop below, so it gets its own line.
    if (result.values.empty())
        m_findings << QStringLiteral("integrity check: no answer");
    for (const QStringList& row : result.values)
        m_findings << QStringLiteral("integrity check: ") + row.value(0);
}

void DatabaseCheck::checkVersion()
{
    const Rows result =
        rows(QStringLiteral("schema version"),
             QStringLiteral("SELECT value FROM ini WHERE item = 'VERSION' COLLATE BINARY"));
    if (!result.ok)
        return;
    if (result.values.empty()) {
        m_findings << QStringLiteral("schema version: no version row");
        return;
    }
    // Extra rows are reported, but the first row is still compared below.
    if (result.values.size() > 1)
        m_findings << QStringLiteral("schema version: %1 version rows").arg(result.values.size());
    const QString version = result.values[0].value(0);
    if (version != QString::number(kSchemaVersion))
        m_findings << QStringLiteral("schema version: %1, not %2").arg(version).arg(kSchemaVersion);
}

void DatabaseCheck::checkSeeds()
{
    // A start seeds a table that lacks its object; the user may delete or
    // rename a seed once other objects exist, but never leave none.
    const QString seedCheck = QStringLiteral("seed");
    // Counts as none only when the count query succeeded and returned 0. A failed count is already
    // a finding from rows() and adds no seed line.
    auto none = [&](const QString& sql) {
        const Rows count = rows(seedCheck, sql);
        return count.ok && !count.values.empty() && count.values[0].value(0).toLongLong() == 0;
    };
    if (none(QStringLiteral("SELECT count(*) FROM Datei WHERE BE = 5")))
        m_findings << QStringLiteral("seed: no BE 5 file object (\"%1\" is missing)").arg(kBe5Seed);
    if (none(QStringLiteral("SELECT count(*) FROM Bild")))
        m_findings
            << QStringLiteral("seed: no picture object (\"%1\" is missing)").arg(kPictureSeed);

    // A seed that is there is whole: it is written in one transaction.
    const Rows be5Seeds = rows(
        seedCheck,
        QStringLiteral("SELECT DateiNr FROM Datei WHERE BE = 5 AND Datei = '%1'").arg(kBe5Seed));
    // Two of a seed would mean two starts seeded the same empty table.
    auto once = [&](const Rows& seeds, const QString& name) {
        // Duplicates are reported once per seed. A failed lookup yields no rows and therefore no
        // duplicate finding.
        if (seeds.values.size() > 1)
            m_findings
                << QStringLiteral("seed: %1 objects \"%2\"").arg(seeds.values.size()).arg(name);
    };
    once(be5Seeds, kBe5Seed);
    // Each object with the seed name is checked on its own, so duplicates also get their terms
    // checked.
    for (const QStringList& seed : be5Seeds.values) {
        const Rows termRows = rows(
            seedCheck, QStringLiteral("SELECT Dateibegriff FROM Dateibegriff WHERE DateiNr = %1 "
                                      "ORDER BY DateibegriffNr")
                           .arg(seed.value(0)));
        QStringList terms;
        for (const QStringList& row : termRows.values)
            terms << row.value(0);
        // A failed term query skips the comparison. An object with no terms is reported with empty
        // brackets "[]".
        if (termRows.ok && terms != kBe5SeedTerms)
            m_findings << QStringLiteral("seed: \"%1\" (DateiNr %2) has the terms [%3]")
                              .arg(kBe5Seed, seed.value(0), terms.join(QStringLiteral(" | ")));
    }
    const Rows pictureSeeds = rows(
        seedCheck, QStringLiteral("SELECT BildNr FROM Bild WHERE Bild = '%1'").arg(kPictureSeed));
    once(pictureSeeds, kPictureSeed);
    for (const QStringList& seed : pictureSeeds.values) {
        const Rows slotRows =
            rows(seedCheck, QStringLiteral("SELECT sort, Bildtyp, BildBegriff FROM BildBegriff "
                                           "WHERE BildNr = %1 ORDER BY sort")
                                .arg(seed.value(0)));
        if (!slotRows.ok)
            continue;
        // A start writes all twelve.
        if (int(slotRows.values.size()) != kSlots) {
            // A wrong count skips the per-slot check, because row positions would no longer match
            // slot numbers.
            m_findings << QStringLiteral("seed: \"%1\" (BildNr %2) has %3 slot rows, not %4")
                              .arg(kPictureSeed, seed.value(0))
                              .arg(slotRows.values.size())
                              .arg(kSlots);
            continue;
        }
        for (int i = 0; i < kSlots; ++i) {
            const QStringList& row = slotRows.values[size_t(i)];
            // For i from 0 to 5, the row needs sort i+1, Bildtyp "1" and a non-empty BildBegriff.
            // For i from 6 to 11, it needs Bildtyp "2" and the colour at i-6. For example, slot 7
            // (i = 6) must read "8454143".
            const bool picture = i < kSlots / 2;
            const bool right =
                row.value(0) == QString::number(i + 1) &&
                row.value(1) == (picture ? QLatin1String("1") : QLatin1String("2")) &&
                (picture ? !row.value(2).isEmpty()
                         : row.value(2) == kPictureSeedColours.value(i - kSlots / 2));
            // Each wrong slot gives its own finding, showing the type and value actually stored.
            if (!right)
                m_findings << QStringLiteral(
                                  "seed: \"%1\" (BildNr %2), slot %3: type %4, value \"%5\"")
                                  .arg(kPictureSeed, seed.value(0), QString::number(i + 1),
                                       row.value(1), row.value(2));
        }
    }
}

void DatabaseCheck::checkOrphans()
{
    // Describes one child table: its row key, the column naming its parent, the parent table and
    // key, and a word used in the messages.
    struct Child
    {
        const char* table;
        const char* key;
        const char* parent;
        const char* parentKey;
        const char* what;
    };
    const Child children[] = {
        {"Dateibegriff", "DateibegriffNr", "Datei", "DateiNr", "term"},
        {"BildBegriff", "BildBegriffNr", "Bild", "BildNr", "slot"},
    };
    for (const Child& c : children) {
        // Selects child rows whose parent key is NULL or has no match in the parent table. For
        // terms this becomes "SELECT DateibegriffNr, DateiNr FROM Dateibegriff WHERE DateiNr IS
        // NULL OR DateiNr NOT IN (SELECT DateiNr FROM Datei) ORDER BY DateibegriffNr".
        const Rows orphans =
            rows(QStringLiteral("orphan %1 rows").arg(QLatin1String(c.what)),
                 QStringLiteral(
                     "SELECT %1, %2 FROM %3 WHERE %2 IS NULL OR %2 NOT IN (SELECT %4 FROM %5) "
                     "ORDER BY %1")
                     .arg(QLatin1String(c.key), QLatin1String(c.parentKey), QLatin1String(c.table),
                          QLatin1String(c.parentKey), QLatin1String(c.parent)));
        int shown = 0;
        for (const QStringList& row : orphans.values) {
            // The eleventh row prints the total instead of itself. With 25 orphans there are 10
            // lines plus "25 in all"; with exactly 10 orphans there is no total line.
            if (shown++ == kShownPerKind) {
                m_findings << QStringLiteral("orphan %1 rows: %2 in all")
                                  .arg(QLatin1String(c.what))
                                  .arg(orphans.values.size());
                break;
            }
            // A NULL parent key arrives as empty text and is shown as "(empty)".
            m_findings << QStringLiteral("orphan %1: %2 %3 names %4 %5, which does not exist")
                              .arg(QLatin1String(c.what), QLatin1String(c.key), row.value(0),
                                   QLatin1String(c.parentKey),
                                   row.value(1).isEmpty() ? QStringLiteral("(empty)")
                                                          : row.value(1));
        }
    }
}

void DatabaseCheck::checkPictureSlots()
{
    // A picture object holds up to twelve slots, each of 1 to 12 at most once;
    // the editor stores only the filled ones. A slot row without its object is
    // an orphan of its own.
    const Rows wrong =
        rows(QStringLiteral("picture slots"),
             QStringLiteral("SELECT b.BildNr, b.Bild, s.sort, count(*) FROM BildBegriff s "
                            "JOIN Bild b ON b.BildNr = s.BildNr GROUP BY b.BildNr, s.sort "
                            "HAVING count(*) > 1 OR s.sort IS NULL OR s.sort NOT BETWEEN 1 AND %1 "
                            "ORDER BY b.BildNr, s.sort")
                 .arg(kSlots));
    int shown = 0;
    for (const QStringList& row : wrong.values) {
        // Same cap as in checkOrphans: at most ten lines, then the total.
        if (shown++ == kShownPerKind) {
            m_findings << QStringLiteral("picture slots: %1 wrong in all").arg(wrong.values.size());
            break;
        }
        const QString object =
            QStringLiteral("picture object \"%1\" (BildNr %2)").arg(row.value(1), row.value(0));
        const QString slot = row.value(2).isEmpty() ? QStringLiteral("(empty)") : row.value(2);
        // This decides which message a group gets. A sort of 0, 13 or NULL fails the range test,
        // so it gets the out-of-range message even when its count is above one.
        const bool numbered = row.value(2).toInt() >= 1 && row.value(2).toInt() <= kSlots;
        if (numbered)
            m_findings << QStringLiteral("%1: %2 rows for slot %3").arg(object, row.value(3), slot);
        else
            m_findings << QStringLiteral("%1: a row for slot %2, which is not one of 1 to %3")
                              .arg(object, slot, QString::number(kSlots));
    }
}

} // namespace zerin
