#pragma once

#include <QString>
#include <QStringList>

namespace zerin {

class Connection;

// The check of a database as the program's starts leave it, for the kill
// trials and for a data folder after a crash. It finds:
// - what SQLite's integrity check reports (the program's text collation is
//   registered, so the indexes on text columns are checked too);
// - a schema version other than 10;
// - a missing seed: no BE 5 file object, or no picture object; a BE 5 object
//   "ENTSWITCHEN" without exactly its three terms; a picture object
//   "ÜBUNGSBILDER" whose slots differ from the twelve a start writes; either
//   seed twice;
// - a term or a slot row without its object;
// - a picture object with two rows for one slot, or a row for a slot other
//   than 1 to 12 (a picture object holds up to twelve slots; the picture
//   editor stores only the filled ones, so fewer rows are no damage).
class DatabaseCheck final
{
public:
    explicit DatabaseCheck(Connection& connection) : m_connection(connection) {}

    // One line per finding; empty for a healthy database.
    QStringList findings();

private:
    struct Rows;
    // The rows of a query; a failed query is a finding of the check `what`
    // and gives no rows.
    Rows rows(const QString& what, const QString& sql);
    void checkIntegrity();
    void checkVersion();
    void checkSeeds();
    void checkOrphans();
    void checkPictureSlots();

    Connection& m_connection;
    QStringList m_findings;
};

} // namespace zerin
