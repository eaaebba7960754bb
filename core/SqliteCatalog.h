#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zerin {

class Connection;
struct DbError;

// What the schema work needs to know of and do to the tables of an SQLite
// database: names compared without regard to case, columns, keys, and the
// table rebuild that stands in for what SQLite's ALTER TABLE cannot do.
class SqliteCatalog
{
public:
    explicit SqliteCatalog(Connection& connection) : m_cnn(connection) {}

    // The stored spelling of a table's name, empty when there is none.
    QString tableName(const QString& table) const;
    bool hasTable(const QString& table) const { return !tableName(table).isEmpty(); }
    QStringList columns(const QString& table) const;
    bool hasColumn(const QString& table, const QString& column) const;
    QString createSql(const QString& table) const;
    // The name of the table's primary key, empty when it has none.
    QString primaryKeyName(const QString& table) const;
    // True when `table`.`column` refers to `relatedTable`.`relatedColumn`.
    bool hasForeignKey(const QString& table, const QString& column, const QString& relatedTable,
                       const QString& relatedColumn) const;

    // The parts of a CREATE TABLE statement between its parentheses: column
    // definitions and table constraints.
    static QStringList definitions(const QString& createSql);
    // The column a definition names, empty for a table constraint.
    static QString definedColumn(const QString& definition);

    // Rebuilds the table with its definitions changed by `edit`, copying the
    // rows of every column that is still there, keeping its counter and its
    // indexes (those on a column that is gone are dropped). Runs inside the
    // caller's transaction; foreign keys must be switched off.
    bool rebuild(const QString& table, const std::function<void(QStringList&)>& edit,
                 DbError* error);

private:
    // One field of the table's row in sqlite_master ("name", "sql").
    QString tableEntry(const QString& field, const QString& table) const;

    Connection& m_cnn;
};

// "name" with inner quotes doubled.
QString quoteIdentifier(const QString& name);
// 'text' with inner apostrophes doubled, as it stands (nothing trimmed).
QString quoteLiteral(const QString& text);

} // namespace zerin
