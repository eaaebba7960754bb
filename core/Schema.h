#pragma once

#include <QString>
#include <functional>

namespace zerin {

struct DbError;

// The database schema: creation of a new database file, its upgrade step by
// step to version 10, and the four catalog operations the steps use.

// Column kinds of AddField.
enum FieldKind : int
{
    kKindText = 1,
    kKindDate = 2,
    kKindInteger = 3,
    kKindMemo = 4
};

inline constexpr int kSchemaVersion = 10;

// Adds a column unless the table has one of that name (compared without regard
// to case). Kind 3 may be the table's primary key, named after the column, and
// may count up by itself. On a failure it shows "<number>: <description>".
bool AddField(const QString& table, const QString& field, int kind, int size, bool primaryKey,
              bool autoIncrement);
// Removes a column if the table has one of that name.
bool DropField(const QString& table, const QString& field);
// Creates the table unless there is one of that name; its columns come with the
// AddField calls that follow.
bool CreateTable(const QString& table);
// Adds the foreign key `keyName` on table.column referring to
// relatedTable.relatedColumn, with cascading update and delete; a key that is
// already there is left alone.
bool AddForeignKey(const QString& keyName, const QString& table, const QString& relatedColumn,
                   const QString& relatedTable, const QString& column);

// Brings the database to version 10 (or to `lastStep`). Each step and the
// version it writes are committed together; a step that fails is rolled back
// and ends the upgrade, so the version never claims more than the schema has.
// False when a step failed.
bool UpgradeSchema(int lastStep = kSchemaVersion);

// Opens the one connection (creating a new database file with the delivered
// tables when the file is missing) and upgrades its schema. After a failed
// connect it shows "ADO verbindung fehlgeschlagen!" and returns false.
bool ConnectDatabase();

// Creates a new database file holding the five delivered tables in the form
// they have before any upgrade step (no version row).
// The file is made under a temporary name and renamed into place when whole.
bool CreateDeliveredDatabase(const QString& path, const QString& password,
                             DbError* error = nullptr);

// The schema version the database reports, -1 when it cannot be read.
int ReadSchemaVersion();

// For tests: called before each catalog operation with the running step and a
// short description of the operation; a non-empty result makes the operation
// fail with that description.
using SchemaFaultInjector = std::function<QString(int step, const QString& operation)>;
void setSchemaFaultInjector(SchemaFaultInjector injector);

} // namespace zerin
