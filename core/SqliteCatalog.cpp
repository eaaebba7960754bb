#include "SqliteCatalog.h"

#include "Database.h"
#include "TextUtil.h"

#include <QRegularExpression>

namespace zerin {

QString quoteIdentifier(const QString& name)
{
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

QString quoteLiteral(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

namespace {

// Strips one enclosing pair of double quotes, brackets or backticks, then turns each doubled
// double quote into one: [My Key] gives My Key, and a name without such a pair only comes back
// trimmed.
QString unquote(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 && ((name.front() == u'"' && name.back() == u'"') ||
                             (name.front() == u'[' && name.back() == u']') ||
                             (name.front() == u'`' && name.back() == u'`')))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name;
}

} // namespace

QString SqliteCatalog::tableName(const QString& table) const
{
    return tableEntry(QStringLiteral("name"), table);
}

QStringList SqliteCatalog::columns(const QString& table) const
{
    QStringList out;
    const QString name = tableName(table);
    if (name.isEmpty())
        return out;
    RecordsetPtr rs;
    m_cnn.queryNative(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(name)), rs);
    for (; rs && !rs->eof(); rs->moveNext())
        out << textOf(rs->value(QStringLiteral("name")));
    return out;
}

bool SqliteCatalog::hasColumn(const QString& table, const QString& column) const
{
    return columns(table).contains(column, Qt::CaseInsensitive);
}

QString SqliteCatalog::createSql(const QString& table) const
{
    return tableEntry(QStringLiteral("sql"), table);
}

// field goes into the statement as it stands, so it must name a column of sqlite_master; table
// goes in as a quoted literal and is compared in lower case.
QString SqliteCatalog::tableEntry(const QString& field, const QString& table) const
{
    RecordsetPtr rs;
    m_cnn.queryNative(QStringLiteral("SELECT %1 FROM sqlite_master WHERE type = 'table' AND "
                                     "lower(name) = lower(%2)")
                          .arg(field, quoteLiteral(table)),
                      rs);
    return rs ? textOf(rs->value(0)) : QString();
}

// Only a key named with CONSTRAINT among the definitions is found, so a plain PRIMARY KEY on a
// column gives an empty name; CONSTRAINT "pk_x" PRIMARY KEY (id) gives pk_x.
QString SqliteCatalog::primaryKeyName(const QString& table) const
{
    static const QRegularExpression named(
        QStringLiteral(R"(CONSTRAINT\s+("[^"]*"|\[[^\]]*\]|\w+)\s+PRIMARY\s+KEY)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& def : definitions(createSql(table))) {
        const auto m = named.match(def);
        if (m.hasMatch())
            return unquote(m.captured(1));
    }
    return {};
}

bool SqliteCatalog::hasForeignKey(const QString& table, const QString& column,
                                  const QString& relatedTable, const QString& relatedColumn) const
{
    const QString name = tableName(table);
    if (name.isEmpty())
        return false;
    RecordsetPtr rs;
    m_cnn.queryNative(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(quoteIdentifier(name)), rs);
    for (; rs && !rs->eof(); rs->moveNext()) {
        if (textOf(rs->value(QStringLiteral("from"))).compare(column, Qt::CaseInsensitive) == 0 &&
            textOf(rs->value(QStringLiteral("table"))).compare(relatedTable, Qt::CaseInsensitive) ==
                0 &&
            textOf(rs->value(QStringLiteral("to"))).compare(relatedColumn, Qt::CaseInsensitive) ==
                0)
            return true;
    }
    return false;
}

QStringList SqliteCatalog::definitions(const QString& createSql)
{
    QStringList out;
    const qsizetype open = createSql.indexOf(u'(');
    const qsizetype close = createSql.lastIndexOf(u')');
    if (open < 0 || close <= open)
        return out;
    // Only the text between the first opening and the last closing parenthesis is split, at commas
    // that lie outside nested parentheses and outside quotes.
    const QString body = createSql.mid(open + 1, close - open - 1);
    QString current;
    int depth = 0;
    QChar quote;
    for (QChar c : body) {
        // Inside a quote every character is kept and only the closing character ends it; a doubled
        // quote closes and at once reopens, so "a,""b" stays one definition.
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'' || c == u'`') {
            quote = c;
        } else if (c == u'[') {
            quote = u']';
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

QString SqliteCatalog::definedColumn(const QString& definition)
{
    static const QRegularExpression first(
        QStringLiteral(R"(^\s*("(?:[^"]|"")*"|\[[^\]]*\]|`[^`]*`|\w+))"));
    const auto m = first.match(definition);
    if (!m.hasMatch())
        return {};
    const QString word = m.captured(1);
    static const QStringList constraintWords = {
        QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"), QStringLiteral("FOREIGN"),
        QStringLiteral("UNIQUE"), QStringLiteral("CHECK")};
    // A first word such as PRIMARY or CHECK marks a table constraint only when it is unquoted;
    // "Check" in double quotes or brackets is a column name.
    if (!word.startsWith(u'"') && !word.startsWith(u'[') &&
        constraintWords.contains(word, Qt::CaseInsensitive))
        return {};
    return unquote(word);
}

bool SqliteCatalog::rebuild(const QString& table, const std::function<void(QStringList&)>& edit,
                            DbError* error)
{
    const QString name = tableName(table);
    if (name.isEmpty()) {
        if (error)
            *error = {1, QStringLiteral("Die Tabelle '%1' gibt es nicht.").arg(table)};
        return false;
    }
    // The old columns are read before the edit; only those whose names, apart from case, still
    // appear among the edited definitions are copied.
    const QStringList oldColumns = columns(name);
    QStringList defs = definitions(createSql(name));
    edit(defs);
    QStringList newColumns;
    for (const QString& d : std::as_const(defs)) {
        const QString c = definedColumn(d);
        if (!c.isEmpty())
            newColumns << c;
    }
    QStringList copied;
    for (const QString& c : oldColumns) {
        if (newColumns.contains(c, Qt::CaseInsensitive))
            copied << quoteIdentifier(c);
    }

    // Indexes to recreate, and the counter to keep (a counter never goes back).
    RecordsetPtr idx;
    m_cnn.queryNative(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                     "AND sql IS NOT NULL AND lower(tbl_name) = lower(%1)")
                          .arg(quoteLiteral(name)),
                      idx);
    QStringList indexSql;
    for (; idx && !idx->eof(); idx->moveNext()) {
        const QString sql = textOf(idx->value(1));
        bool keep = true;
        // An index is kept unless its stored text contains the double-quoted name of a column that
        // the edit removed.
        for (const QString& c : oldColumns) {
            if (!newColumns.contains(c, Qt::CaseInsensitive) &&
                sql.contains(quoteIdentifier(c), Qt::CaseInsensitive))
                keep = false;
        }
        if (keep)
            indexSql << sql;
    }
    // The counter stays -1 when there is no sqlite_sequence table or the query gives no recordset,
    // and then nothing is written back.
    qint64 counter = -1;
    if (hasTable(QStringLiteral("sqlite_sequence"))) {
        RecordsetPtr seq;
        m_cnn.queryNative(
            QStringLiteral("SELECT seq FROM sqlite_sequence WHERE lower(name) = lower(%1)")
                .arg(quoteLiteral(name)),
            seq);
        if (seq)
            counter = seq->value(0).toLongLong();
    }

    // The new table is built under a prefixed name and filled; it is renamed only after the old
    // table is dropped, because the old name is taken until then.
    const QString temp = QStringLiteral("zerin_new_") + name;
    QStringList statements;
    statements << QStringLiteral("CREATE TABLE %1 (%2)")
                      .arg(quoteIdentifier(temp), defs.join(QStringLiteral(", ")));
    if (!copied.isEmpty())
        statements << QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                          .arg(quoteIdentifier(temp), copied.join(QStringLiteral(", ")),
                               quoteIdentifier(name));
    statements << QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(name))
               << QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                      .arg(quoteIdentifier(temp), quoteIdentifier(name));
    // Indexes are recreated after the rename: dropping the old table removed them, and their
    // stored text names the table by the name the renamed table now bears.
    statements << indexSql;
    // The counter is written back as the larger of the old counter and the highest rowid now
    // present; with counter 120 and rows up to 80, new keys stay above 120. The delete first
    // removes any row already there under that name.
    if (counter >= 0)
        statements << QStringLiteral("DELETE FROM sqlite_sequence WHERE lower(name) = lower(%1)")
                          .arg(quoteLiteral(name))
                   << QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (%1, max(%2, "
                                     "(SELECT coalesce(max(rowid), 0) FROM %3)))")
                          .arg(quoteLiteral(name))
                          .arg(counter)
                          .arg(quoteIdentifier(name));
    // The first failing statement returns false at once; the statements already run are not undone
    // here.
    for (const QString& sql : std::as_const(statements)) {
        if (!m_cnn.executeNative(sql, error))
            return false;
    }
    return true;
}

} // namespace zerin
