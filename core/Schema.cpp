/*
 * Creates, upgrades and prepares the SQLite database the program runs on. ConnectDatabase first
 * sets aside a file left unfinished, creates the delivered tables in a file that is renamed into
 * place only when complete, and opens the connection. It then runs UpgradeSchema, which applies
 * the numbered steps in their own transactions, each recording its number in the ini table.
 * CreateTable, AddField, DropField and AddForeignKey act as a catalog API on SQLite: a created
 * table stays a pending name until its first AddField, and table rebuilds cover changes ALTER
 * TABLE cannot make. After a successful upgrade, list indexes and length-holding triggers are
 * brought up to date.
 */
#include "Schema.h"

#include "Database.h"
#include "Globals.h"
#include "JetSql.h"
#include "Prompt.h"
#include "SizeRules.h"
#include "SqliteCatalog.h"
#include "TextUtil.h"

#include "Clock.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zerin {

namespace {

// ADOX's number for a table or column that is not in the catalog.
constexpr qint32 kErrNotInCatalog = 3265;

// Test hook, asked before each schema operation with the step under way and a text naming the
// operation.
SchemaFaultInjector g_injector;
// The upgrade step being run; 0 outside runStep.
int g_currentStep = 0;
// Tables made by CreateTable that get their first column from the next AddField
// (SQLite has no table without columns).
QSet<QString> g_pendingTables;

// Appended to every text column's definition, so that its texts compare in the program's
// collation.
const QString kCollate = QStringLiteral(" COLLATE ") + QString::fromLatin1(kTextCollation);

// An empty answer lets the operation go on; any other answer becomes error number 1 with that
// text.
bool injectedFault(const QString& operation, DbError& error)
{
    if (!g_injector)
        return false;
    const QString fault = g_injector(g_currentStep, operation);
    if (fault.isEmpty())
        return false;
    error = {1, fault};
    return true;
}

// Shows "number: description", e.g. error 1 with text X shows "1: X".
void showNumbered(const DbError& e)
{
    MsgBox(QString::number(e.number) + QStringLiteral(": ") + e.description);
}

// Builds one column clause for CREATE TABLE or ALTER TABLE; an unknown kind gives the empty text,
// which AddField treats as nothing to add.
QString columnDefinition(const QString& field, int kind, int size, bool primaryKey,
                         bool autoIncrement)
{
    const QString name = quoteIdentifier(field);
    switch (kind) {
    case kKindText:
        return name + QStringLiteral(" VARCHAR(%1)").arg(size) + kCollate;
    case kKindDate:
        return name + QStringLiteral(" DATETIME");
    case kKindInteger:
        // The named INTEGER PRIMARY KEY AUTOINCREMENT column becomes SQLite's rowid, which numbers
        // new rows itself.
        if (primaryKey && autoIncrement)
            return name + QStringLiteral(" INTEGER CONSTRAINT ") + name +
                   QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
        if (primaryKey) // "INT", so that the key does not fill itself in
            return name + QStringLiteral(" INT NOT NULL CONSTRAINT ") + name +
                   QStringLiteral(" PRIMARY KEY");
        return name + QStringLiteral(" INTEGER");
    case kKindMemo:
        return name + QStringLiteral(" TEXT") + kCollate;
    default:
        return {};
    }
}

// A new catalog object over the global connection for each caller.
SqliteCatalog catalog()
{
    return SqliteCatalog(gcnnDB());
}

} // namespace

void setSchemaFaultInjector(SchemaFaultInjector injector)
{
    g_injector = std::move(injector);
}

// Consults the injector, then the connection. An existing table, or one already pending, is
// success with nothing done. Otherwise only the lower-case name is recorded, and the next AddField
// to it makes the table; runStep fails a step that ends with a name still pending.
bool CreateTable(const QString& table)
{
    DbError error;
    if (injectedFault(QStringLiteral("CreateTable ") + table, error)) {
        showNumbered(error);
        return false;
    }
    if (!gcnnDB().isOpen()) {
        showNumbered({kErrConnectionClosed,
                      QStringLiteral("Die Verbindung zur Datenbank ist geschlossen.")});
        return false;
    }
    if (catalog().hasTable(table) || g_pendingTables.contains(table.toLower()))
        return true;
    g_pendingTables.insert(table.toLower());
    return true;
}

bool AddField(const QString& table, const QString& field, int kind, int size, bool primaryKey,
              bool autoIncrement)
{
    DbError error;
    auto fail = [&] {
        showNumbered(error);
        return false;
    };
    if (injectedFault(QStringLiteral("AddField %1.%2").arg(table, field), error))
        return fail();
    // The definition is built before any check, so an unknown kind returns true even for a table
    // that does not exist.
    const QString definition = columnDefinition(field, kind, size, primaryKey, autoIncrement);
    if (definition.isEmpty())
        return true; // an unknown kind adds nothing
    SqliteCatalog cat = catalog();
    // The first AddField on a pending table creates it with this one column, so a primary key can
    // go straight into CREATE TABLE.
    if (g_pendingTables.contains(table.toLower())) {
        if (!gcnnDB().executeNative(
                QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table), definition),
                &error))
            return fail();
        g_pendingTables.remove(table.toLower());
        return true;
    }
    // A table neither pending nor present fails with the catalog's not-found number.
    if (!cat.hasTable(table)) {
        error = {kErrNotInCatalog, QStringLiteral("Die Tabelle '%1' gibt es nicht.").arg(table)};
        return fail();
    }
    if (cat.hasColumn(table, field))
        return true; // an existing column is never changed
    bool ok = false;
    // SQLite's ADD COLUMN cannot add a primary key, so the table is rebuilt with the definition
    // appended to its column list; any other column is added in place.
    if (primaryKey) {
        ok = cat.rebuild(
            table, [&](QStringList& defs) { defs << definition; }, &error);
    } else {
        ok = gcnnDB().executeNative(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                        .arg(quoteIdentifier(cat.tableName(table)), definition),
                                    &error);
    }
    return ok ? true : fail();
}

// A missing column counts as dropped. Errors show their description alone with the critical icon,
// not the numbered form AddField uses.
bool DropField(const QString& table, const QString& field)
{
    DbError error;
    auto fail = [&] {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    };
    if (injectedFault(QStringLiteral("DropField %1.%2").arg(table, field), error))
        return fail();
    SqliteCatalog cat = catalog();
    if (!cat.hasColumn(table, field))
        return true;
    const bool ok = cat.rebuild(
        table,
        [&](QStringList& defs) {
            // Only the first definition whose column name matches in any case is removed.
            for (qsizetype i = 0; i < defs.size(); ++i) {
                if (SqliteCatalog::definedColumn(defs.at(i)).compare(field, Qt::CaseInsensitive) ==
                    0) {
                    defs.removeAt(i);
                    return;
                }
            }
        },
        &error);
    return ok ? true : fail();
}

// A key between the same columns counts as present whatever its name. Otherwise the table is
// rebuilt with a constraint that carries updates and deletes of relatedTable's rows on to table.
bool AddForeignKey(const QString& keyName, const QString& table, const QString& relatedColumn,
                   const QString& relatedTable, const QString& column)
{
    DbError error;
    auto fail = [&] {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    };
    if (injectedFault(QStringLiteral("AddForeignKey ") + keyName, error))
        return fail();
    SqliteCatalog cat = catalog();
    if (cat.hasForeignKey(table, column, relatedTable, relatedColumn))
        return true;
    const QString constraint =
        QStringLiteral(
            "CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4) ON UPDATE CASCADE ON DELETE CASCADE")
            .arg(quoteIdentifier(keyName), quoteIdentifier(column), quoteIdentifier(relatedTable),
                 quoteIdentifier(relatedColumn));
    if (!cat.rebuild(
            table, [&](QStringList& defs) { defs << constraint; }, &error))
        return fail();
    // The cascade looks the child rows up by this column.
    if (!gcnnDB().executeNative(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                    .arg(quoteIdentifier(keyName + QStringLiteral("Index")),
                                         quoteIdentifier(cat.tableName(table)),
                                         quoteIdentifier(column)),
                                &error))
        return fail();
    // The constraint and its index come in this order; a failed index still reports failure, after
    // the rebuild has run.
    return true;
}

namespace {

// Adds plain columns one by one, in the given order, and stops at the first failure; runStep then
// commits nothing.
bool addColumns(const QString& table, std::initializer_list<const char*> names, int kind,
                int size = 0)
{
    for (const char* n : names) {
        if (!AddField(table, QString::fromLatin1(n), kind, size, false, false))
            return false;
    }
    return true;
}

// The columns the two recurring-timer tables share, from "Haeufigkeit" on, in
// the order of step 2.
bool addRecurrenceColumns(const QString& t)
{
    // Every table's columns come in one fixed order, shared by Timer2 in step 2 and Timer3 in step
    // 6.
    return addColumns(t, {"Haeufigkeit", "Taeglich", "TaeglichTageAlle"}, kKindInteger) &&
           addColumns(t, {"TaeglichTageEinzel"}, kKindText, 255) &&
           addColumns(t,
                      {"WoechentlichWochenAlle", "WoechentlichWochenMo", "WoechentlichWochenDi",
                       "WoechentlichWochenMi", "WoechentlichWochenDo", "WoechentlichWochenFr",
                       "WoechentlichWochenSa", "WoechentlichWochenSo", "Monatlich",
                       "MonatlichTageAlle", "MonatlichMonateAlle", "MonatlichTageAm",
                       "MonatlichTageAmTage", "MonatlichTageAmMonateAlle", "HaeufigkeitProTag"},
                      kKindInteger) &&
           addColumns(t, {"HaeufigkeitProTagEinmal"}, kKindDate) &&
           addColumns(t, {"HaeufigkeitProTagJede", "HaeufigkeitProTagEinheit"}, kKindInteger) &&
           addColumns(t, {"HaeufigkeitProTagStart", "HaeufigkeitProTagEnde"}, kKindDate);
}

// Adds three contact columns to the customer table, then makes Timer2. Its key column comes first,
// because the first AddField creates the pending table, and that key is filled in by the program
// rather than numbered by SQLite.
bool step2()
{
    const QString kunde = gstrKundeTable;
    const QString t = QStringLiteral("Timer2");
    return addColumns(kunde, {"dtTelefon", "dtTelefax", "dtEMail"}, kKindText, 255) &&
           CreateTable(t) &&
           AddField(t, QStringLiteral("Timer2ID"), kKindInteger, 0, true, false) &&
           addColumns(t, {"DateiNr"}, kKindInteger) && addRecurrenceColumns(t) &&
           addColumns(t, {"GesamtZeit"}, kKindInteger) &&
           addColumns(t, {"AnfangDatum"}, kKindDate) && addColumns(t, {"Enddatum"}, kKindInteger) &&
           addColumns(t, {"EndeDatum"}, kKindDate) &&
           addColumns(t, {"TimerErledigt"}, kKindText, 255) &&
           addColumns(t, {"TextAdressenFeld", "BildAdressenFeld"}, kKindMemo, 0);
}

bool step3()
{
    // Yearly recurrence columns, added to Timer2 only; Timer3 gets the same ones in step 6.
    return addColumns(QStringLiteral("Timer2"),
                      {"JaehrlichTageAlle", "JaehrlichMonateAlle", "JaehrlichJahreAlle"},
                      kKindInteger);
}

bool step4()
{
    return addColumns(QStringLiteral("Timer2"), {"ZeitEinheit"}, kKindInteger);
}

bool step5()
{
    return addColumns(QStringLiteral("Timer2"), {"DateiNrListe"}, kKindMemo, 0);
}

// Makes Bild, BildBegriff and tblBildFavoriten with self-numbering keys, and Timer3 with a key the
// program fills in. Timer3 receives at once the columns steps 3 to 5 add to Timer2, but its
// TimerErledigt holds one character, not 255.
bool step6()
{
    const QString bild = QStringLiteral("Bild");
    const QString slotTable = QStringLiteral("BildBegriff");
    const QString fav = QStringLiteral("tblBildFavoriten");
    const QString t = QStringLiteral("Timer3");
    return CreateTable(bild) &&
           AddField(bild, QStringLiteral("BildNr"), kKindInteger, 0, true, true) &&
           addColumns(bild, {"Bild"}, kKindText, 50) && addColumns(bild, {"sort"}, kKindInteger) &&
           CreateTable(slotTable) &&
           AddField(slotTable, QStringLiteral("BildBegriffNr"), kKindInteger, 0, true, true) &&
           addColumns(slotTable, {"BildBegriff"}, kKindText, 255) &&
           addColumns(slotTable, {"Bildtyp", "BildNr", "sort"}, kKindInteger) && CreateTable(fav) &&
           AddField(fav, QStringLiteral("BildFavoritNr"), kKindInteger, 0, true, true) &&
           addColumns(fav, {"BildBegriff", "BildErklaerung"}, kKindText, 255) &&
           addColumns(fav, {"BildTyp", "sort"}, kKindInteger) && CreateTable(t) &&
           AddField(t, QStringLiteral("Timer3ID"), kKindInteger, 0, true, false) &&
           addColumns(t, {"BildNr"}, kKindInteger) && addRecurrenceColumns(t) &&
           addColumns(t, {"BalancierungsArt", "GesamtZeit", "GesamtAnzahl"}, kKindInteger) &&
           addColumns(t, {"AnfangDatum"}, kKindDate) && addColumns(t, {"Enddatum"}, kKindInteger) &&
           addColumns(t, {"EndeDatum"}, kKindDate) &&
           addColumns(t, {"TimerErledigt"}, kKindText, 1) &&
           addColumns(t, {"TextAdressenFeld", "BildAdressenFeld"}, kKindMemo, 0) &&
           addColumns(
               t, {"JaehrlichTageAlle", "JaehrlichMonateAlle", "JaehrlichJahreAlle", "ZeitEinheit"},
               kKindInteger) &&
           addColumns(t, {"DateiNrListe"}, kKindMemo, 0);
}

// Links BildBegriff.BildNr to Bild.BildNr, so deleting or renumbering a Bild row carries on to its
// BildBegriff rows.
bool step7()
{
    return AddForeignKey(QStringLiteral("BildBildBegriff"), QStringLiteral("BildBegriff"),
                         QStringLiteral("BildNr"), QStringLiteral("Bild"),
                         QStringLiteral("BildNr"));
}

bool step8()
{
    // Adds BE to Datei and Timer2. Existing Timer2 rows are marked 2; Datei rows keep a Null BE.
    return addColumns(QStringLiteral("Datei"), {"BE"}, kKindInteger) &&
           addColumns(QStringLiteral("Timer2"), {"BE"}, kKindInteger) &&
           ExecuteSQL(QStringLiteral("UPDATE Timer2 SET BE = 2 WHERE BE IS NULL;"));
}

bool step9()
{
    // The original Timer table gets the ZeitEinheit column Timer2 already has.
    return addColumns(QStringLiteral("Timer"), {"ZeitEinheit"}, kKindInteger);
}

// Widens a name column to 255 characters through a copy column; the names stay.
bool widenNameColumn(const QString& table, const QString& column)
{
    // For Datei.Datei the order is: add DateiUpdate (255), copy into it, drop Datei, add Datei
    // (255), copy back, drop DateiUpdate. ALTER TABLE appends the re-added column, so it ends up
    // last in the table.
    const QString copy = column + QStringLiteral("Update");
    return AddField(table, copy, kKindText, 255, false, false) &&
           ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = %3;").arg(table, copy, column)) &&
           DropField(table, column) && AddField(table, column, kKindText, 255, false, false) &&
           ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = %3;").arg(table, column, copy)) &&
           DropField(table, copy);
}

bool step10()
{
    return widenNameColumn(QStringLiteral("Datei"), QStringLiteral("Datei")) &&
           widenNameColumn(QStringLiteral("Bild"), QStringLiteral("Bild"));
}

bool runStepWork(int step)
{
    // Any number outside 2 to 10 has no work and fails, so a lastStep above 10 ends the upgrade
    // with failure on reaching 11.
    switch (step) {
    case 2:
        return step2();
    case 3:
        return step3();
    case 4:
        return step4();
    case 5:
        return step5();
    case 6:
        return step6();
    case 7:
        return step7();
    case 8:
        return step8();
    case 9:
        return step9();
    case 10:
        return step10();
    default:
        return false;
    }
}

// One step and its version row, committed together or not at all.
bool runStep(int step)
{
    Transaction transaction(gcnnDB());
    DbError error;
    if (!transaction.begin(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    // The pending set starts empty for each step, and the step number is what the injector sees.
    g_currentStep = step;
    g_pendingTables.clear();
    // A step that left a created table without any column fails, as does a failed version update;
    // in either case nothing is committed.
    const bool ok =
        runStepWork(step) && g_pendingTables.isEmpty() &&
        ExecuteSQL(QStringLiteral("UPDATE ini SET [value] = '%1' WHERE item='VERSION';").arg(step));
    // Reset on both outcomes, so AddField outside a step never sees names from an earlier step.
    g_pendingTables.clear();
    g_currentStep = 0;
    if (!ok)
        return false;
    if (!transaction.commit(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    return true;
}

enum class VersionRead
{
    Value,
    NoRow,
    Failed
};

VersionRead readVersion(int& version)
{
    RecordsetPtr rs;
    // The three query outcomes keep a missing VERSION row apart from a failed query.
    switch (OpenRecordset(rs, QStringLiteral("Select Value from ini where Item = 'VERSION'"))) {
    case QueryStatus::Failed:
        return VersionRead::Failed;
    case QueryStatus::NoRows:
        return VersionRead::NoRow;
    case QueryStatus::Rows:
        break;
    }
    // The number at the start of the field; a text without leading digits is 0.
    const QString text = textOf(rs->value(QStringLiteral("VALUE"))).trimmed();
    qsizetype n = 0;
    // Only ASCII digits count: "7a" gives 7, " 12 " gives 12 after trimming, and "x3" or an empty
    // value gives 0.
    while (n < text.size() && text.at(n).isDigit() && text.at(n).unicode() < 128)
        ++n;
    version = n == 0 ? 0 : text.left(n).toInt();
    return VersionRead::Value;
}

} // namespace

bool UpgradeSchema(int lastStep)
{
    Connection& cnn = gcnnDB();
    // Rebuilding a parent table must not cascade into its children.
    cnn.executeNative(QStringLiteral("PRAGMA foreign_keys = OFF"));
    bool ok = true;
    int version = 0;
    const VersionRead first = readVersion(version);
    if (first == VersionRead::Failed) {
        ok = false;
    } else {
        // A database without a VERSION row gets one at 0, so it starts from step 2.
        if (first == VersionRead::NoRow) {
            ExecuteSQL(QStringLiteral("INSERT INTO ini ( item, [value] ) VALUES( 'VERSION', 0 )"));
            version = 0;
        }
        // The version is read again before each later step, so each step sees what the previous
        // one committed. Stored 5 with lastStep 10: steps 2 to 5 are skipped, and 6 to 10 run,
        // each recording its own number.
        if (version < 2 && lastStep >= 2)
            ok = runStep(2);
        for (int step = 3; ok && step <= lastStep; ++step) {
            const VersionRead r = readVersion(version);
            if (r == VersionRead::Failed) {
                ok = false;
                break;
            }
            // A row that has gone between steps skips that step rather than failing it.
            if (r == VersionRead::NoRow)
                continue;
            if (version < step)
                ok = runStep(step);
        }
    }
    // Foreign keys are switched back on however the upgrade ended.
    cnn.executeNative(QStringLiteral("PRAGMA foreign_keys = ON"));
    return ok;
}

namespace {

// The files SQLite keeps beside a database while it writes it.
const QStringList kCompanionSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                        QStringLiteral("-shm")};

void removeWithCompanions(const QString& path)
{
    // Removal errors are ignored; a file that does not exist is simply still absent afterwards.
    QFile::remove(path);
    for (const QString& suffix : kCompanionSuffixes)
        QFile::remove(path + suffix);
}

// Makes a rename into the folder survive a power cut, not only a crash.
void syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    // A folder that cannot be opened is skipped silently; on systems other than Unix nothing is
    // done.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

void showCreateFailure(const QString& path, const DbError& error)
{
    const QString reason =
        error.description.isEmpty()
            ? QStringLiteral("Die Datenbankdatei konnte nicht angelegt werden (%1).")
                  .arg(QDir::toNativeSeparators(path))
            : error.description;
    // Without a description, the message names the path. A too-long-path error is shown without
    // the connect-failed prefix.
    const QString prefix = error.number == kErrPathTooLong ? QString() : kConnectFailedMessage;
    MsgBox(prefix + reason, MsgButtons::OK, MsgIcon::Information);
}

// A database file that opens with the password but holds no table is a creation
// that never finished (the program was ended during its first start, or the
// file is empty). Anything else, a file that does not open included, is the
// user's and is left alone.
bool isUnfinishedCreation(const QString& path, const QString& password)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // An empty file is judged unfinished without being opened.
    if (info.size() == 0)
        return true;
    Connection cnn;
    RecordsetPtr rs;
    // The file is opened without an error sink; a file that does not open, or whose count query
    // fails, is reported as not unfinished and kept as it is.
    if (!cnn.open({path, password}, nullptr) ||
        !cnn.queryNative(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"),
                         rs))
        return false;
    return rs && rs->value(0).toLongLong() == 0;
}

// Keeps the unfinished file under a stamped name beside the database, so that a
// new one can take its place and nothing is deleted.
bool setAsideUnfinishedCreation(const QString& path)
{
    const QFileInfo info(path);
    const QString stamp = clock().now().toString(QStringLiteral("yyyyMMddHHmmss"));
    // A file base.ext becomes base_unvollständig_<yyyyMMddHHmmss>.ext in the same folder.
    const QString kept = info.dir().filePath(
        info.completeBaseName() + QStringLiteral("_unvollständig_") + stamp + u'.' + info.suffix());
    // An existing file under the stamped name is never overwritten. Companion files follow by
    // name, and their failed renames are ignored.
    if (QFileInfo::exists(kept) || !QFile::rename(path, kept))
        return false;
    for (const QString& suffix : kCompanionSuffixes)
        QFile::rename(path + suffix, kept + suffix);
    syncFolder(info.absolutePath());
    return true;
}

} // namespace

namespace {

// The level windows list the shared file objects, and BE 3 the picture objects,
// by name in the German order; an index in that order spares the sort of every
// list fill. It is made only once the schema stands at its last version, so no
// upgrade step ever meets it.
void addListIndexes()
{
    // The results are not checked; a failed index changes only the speed of the lists, not their
    // content.
    gcnnDB().executeNative(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS \"DateiListe\" ON \"Datei\" (\"Datei\", \"BE\")"));
    gcnnDB().executeNative(
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"BildListe\" ON \"Bild\" (\"Bild\")"));
}

} // namespace

namespace {

// Triggers of this program that hold a column to its size carry this prefix.
const QString kSizeTriggerPrefix = QStringLiteral("zerin_size_");

// The triggers that hold every sized text column of the database to its size:
// per column one for an insert and one for an update of that column, by name.
QMap<QString, QString> sizeTriggers()
{
    // Matches a declared type that starts with CHAR(n) or VARCHAR(n), in any case with blanks
    // allowed, and captures n; TEXT and every other type get no trigger.
    static const QRegularExpression sized(QStringLiteral(R"(^\s*(?:VAR)?CHAR\s*\(\s*(\d+)\s*\))"),
                                          QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QString> triggers;
    RecordsetPtr tables;
    gcnnDB().queryNative(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite%' ORDER BY name"),
                         tables);
    for (; tables && !tables->eof(); tables->moveNext()) {
        const QString table = textOf(tables->value(0));
        RecordsetPtr columns;
        gcnnDB().queryNative(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)),
                             columns);
        for (; columns && !columns->eof(); columns->moveNext()) {
            const QString column = textOf(columns->value(QStringLiteral("name")));
            const auto m = sized.match(textOf(columns->value(QStringLiteral("type"))));
            if (!m.hasMatch())
                continue;
            const QString size = m.captured(1);
            // Fires only when the new value is longer than n, and aborts the statement with the
            // refusal text sizeRuleRefusal gives for that field and size.
            const QString check =
                QStringLiteral(" WHEN length(NEW.%1) > %2 BEGIN SELECT RAISE(ABORT, %3); END")
                    .arg(quoteIdentifier(column), size,
                         quoteLiteral(sizeRuleRefusal(sizeRuleField(column), size.toInt())));
            // The name is prefix, table and column joined, then _insert or _update; the map keys
            // equal the trigger names, which holdTextSizes compares.
            const QString stem = kSizeTriggerPrefix + table + u'_' + column;
            triggers.insert(stem + QStringLiteral("_insert"),
                            QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2")
                                    .arg(quoteIdentifier(stem + QStringLiteral("_insert")),
                                         quoteIdentifier(table)) +
                                check);
            triggers.insert(stem + QStringLiteral("_update"),
                            QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3")
                                    .arg(quoteIdentifier(stem + QStringLiteral("_update")),
                                         quoteIdentifier(column), quoteIdentifier(table)) +
                                check);
        }
    }
    return triggers;
}

// SQLite stores a text of any length in any column; the program's columns
// hold at most their declared number of characters, and a statement that
// writes more is refused, whichever window builds it. Triggers rather than
// CHECK constraints: they come without rebuilding a table, and they test only
// the values a statement writes. A value that an earlier version stored
// over-long therefore stays whole and readable, its row stays writable in its
// other columns, and nothing a database file holds can make this fail.
// Made afresh at every connect (a rebuilt table loses its triggers); the
// triggers that are already as they should be are left alone.
void holdTextSizes()
{
    const QMap<QString, QString> wanted = sizeTriggers();
    QMap<QString, QString> present;
    RecordsetPtr rs;
    // Only triggers whose names start with the prefix are read, so no other trigger in the file is
    // ever dropped.
    gcnnDB().queryNative(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = "
                                        "'trigger' AND substr(name, 1, %1) = %2")
                             .arg(kSizeTriggerPrefix.size())
                             .arg(quoteLiteral(kSizeTriggerPrefix)),
                         rs);
    for (; rs && !rs->eof(); rs->moveNext())
        present.insert(textOf(rs->value(0)), textOf(rs->value(1)));
    QStringList statements;
    // A present trigger whose stored SQL differs from the wanted text, or that is no longer
    // wanted, is dropped. A wanted one is created when it is absent or differs. A column widened
    // from 50 to 255 thus has both its triggers dropped and created anew.
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        if (wanted.value(it.key()) != it.value())
            statements << QStringLiteral("DROP TRIGGER %1").arg(quoteIdentifier(it.key()));
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (present.value(it.key()) != it.value())
            statements << it.value();
    }
    if (statements.isEmpty())
        return;
    // Drops come before creates, in one transaction; a failure is only logged, and connecting goes
    // on.
    Transaction transaction(gcnnDB());
    DbError error;
    bool ok = transaction.begin(&error);
    for (const QString& sql : std::as_const(statements))
        ok = ok && gcnnDB().executeNative(sql, &error);
    ok = ok && transaction.commit(&error);
    if (!ok)
        qWarning().noquote() << "the column sizes could not be set:" << error.description;
}

} // namespace

bool CreateDeliveredDatabase(const QString& path, const QString& password, DbError* error)
{
    DbError localError;
    // Errors go to the caller's DbError when one is given, otherwise to a local one that is thrown
    // away.
    DbError& err = error ? *error : localError;
    // An existing file is never touched; it fails with SQLITE_CANTOPEN.
    if (QFileInfo::exists(path)) {
        err = {SQLITE_CANTOPEN, QStringLiteral("Die Datenbankdatei besteht bereits (%1).")
                                    .arg(QDir::toNativeSeparators(path))};
        return false;
    }
    // The new file is made whole under a name of its own and only then renamed
    // into place: a program ended half-way leaves no database without tables.
    // A leftover of such an attempt goes first, its journal with it, so that
    // SQLite cannot take that journal for one of the new file.
    const QString building = path + QStringLiteral(".neu");
    removeWithCompanions(building);

    const auto text = [](const char* name, int size) {
        return quoteIdentifier(QString::fromLatin1(name)) +
               QStringLiteral(" VARCHAR(%1)").arg(size) + kCollate;
    };
    const auto counter = [](const char* name) {
        const QString n = quoteIdentifier(QString::fromLatin1(name));
        return n + QStringLiteral(" INTEGER CONSTRAINT ") + n +
               QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    };
    // The delivered tables hold no VERSION row, which UpgradeSchema adds at 0. The customer
    // table's key is filled in by the program, and every later table or column comes from the
    // upgrade steps.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE \"ini\" (%1, %2)").arg(text("item", 50), text("value", 50)),
        QStringLiteral(
            "CREATE TABLE \"Datei\" (%1, %2, \"ForeColor\" INTEGER, \"BackColor\" INTEGER)")
            .arg(counter("DateiNr"), text("Datei", 50)),
        QStringLiteral("CREATE TABLE \"Dateibegriff\" (%1, %2, \"DateiNr\" INTEGER)")
            .arg(counter("DateibegriffNr"), text("DateiBegriff", 255)),
        QStringLiteral("CREATE INDEX \"DateibegriffDateiNr\" ON \"Dateibegriff\" (\"DateiNr\")"),
        QStringLiteral(
            "CREATE TABLE \"Timer\" (%1, \"DateiNr\" INTEGER, \"TimerDatum\" DATETIME, "
            "\"TimerSpeed\" DOUBLE, \"TimerAnzahl\" INTEGER, \"TimerSendeZeit\" INTEGER, %2)")
            .arg(counter("TimerID"), text("TimerErledigt", 50)),
        QStringLiteral(
            "CREATE TABLE %1 (\"idKunde\" INT NOT NULL CONSTRAINT \"idKunde\" PRIMARY KEY, "
            "%2, %3, %4, %5, %6, %7, \"dtKomentar\" TEXT%8)")
            .arg(quoteIdentifier(gstrKundeTable), text("dtZuname", 255), text("dtVorname", 255),
                 text("dtStrasse", 255), text("dtPLZ", 50), text("dtOrt", 255),
                 text("dtGeburtstag", 50), kCollate),
    };
    bool ok = false;
    {
        // The block ends the transaction and the connection before the rename is tried.
        Connection cnn;
        Transaction transaction(cnn);
        // Each statement runs only while everything before it succeeded; the first error stops the
        // chain and stays in err.
        ok = cnn.open({building, password}, &err, Connection::OpenMode::Create) &&
             transaction.begin(&err);
        for (const QString& sql : statements) {
            if (!ok)
                break;
            ok = cnn.executeNative(sql, &err);
        }
        ok = ok && transaction.commit(&err);
    }
    if (ok && !QFile::rename(building, path)) {
        err = {SQLITE_CANTOPEN,
               QStringLiteral("Die Datenbankdatei konnte nicht angelegt werden (%1).")
                   .arg(QDir::toNativeSeparators(path))};
        ok = false;
    }
    // On any failure the partial file is removed. The error text names the target path instead of
    // the temporary ".neu" path, so the message shows the file that was asked for.
    if (!ok) {
        removeWithCompanions(building);
        err.description.replace(QDir::toNativeSeparators(QFileInfo(building).absoluteFilePath()),
                                QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        return false;
    }
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

bool ConnectDatabase()
{
    const QString path = gstrConnect.databasePath;
    // An unfinished file that cannot be set aside is only logged, and is then opened as it is.
    if (!path.isEmpty() && isUnfinishedCreation(path, gstrConnect.password) &&
        !setAsideUnfinishedCreation(path))
        qWarning().noquote() << "an unfinished database file could not be set aside:" << path;
    // An empty path skips both the check and the creation and goes straight to opening.
    if (!path.isEmpty() && !QFileInfo::exists(path)) {
        DbError error;
        if (!CreateDeliveredDatabase(path, gstrConnect.password, &error)) {
            showCreateFailure(path, error);
            MsgBox(QStringLiteral("ADO verbindung fehlgeschlagen!"), MsgButtons::OK,
                   MsgIcon::Information);
            return false;
        }
    }
    if (!OpenConnection(gstrConnect, adUseClient)) {
        MsgBox(QStringLiteral("ADO verbindung fehlgeschlagen!"), MsgButtons::OK,
               MsgIcon::Information);
        return false;
    }
    if (!UpgradeSchema())
        return false;
    // Indexes and triggers come only after a successful upgrade, because the steps rebuild tables.
    addListIndexes();
    holdTextSizes();
    return true;
}

int ReadSchemaVersion()
{
    RecordsetPtr rs;
    DbError error;
    // Returns -1 when the query fails or gives no recordset. Otherwise the whole text goes through
    // toInt, so "7a" gives 0 here, unlike the leading-digit reading the upgrade uses.
    if (!gcnnDB().query(QStringLiteral("Select Value from ini where Item = 'VERSION'"), rs,
                        &error) ||
        !rs)
        return -1;
    return textOf(rs->value(0)).toInt();
}

} // namespace zerin
