#pragma once

#include "ExchangeKind.h"
#include "ExchangeRowSet.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace zerin {

// One object of a read exchange file as the import list shows it.
struct ImportedObject
{
    qint32 number = 0; // the object's number in the file
    QString key;       // number & "K"
    QString name;
    QString sub2; // file objects: ForeColor; picture objects: the first slot's value
    QString sub3; // file objects: BackColor; picture objects: the first slot's kind
};

// The last exchange file of one kind that was read: its rows, held without any
// connection, and the objects it carries.
class ExchangeImport
{
public:
    explicit ExchangeImport(ExchangeKind kind) : m_kind(kind) {}

    ExchangeKind kind() const { return m_kind; }

    // Reads an exchange file, replacing what was read before. Every failure is
    // told to the user here. A file that cannot be used lists no object and
    // leaves no rows; an object whose rows come again after another object's
    // stops the listing there.
    void read(const QString& path);

    // True once a file was read into the row set.
    bool isRead() const { return m_read; }
    const ExchangeRowSet& rows() const { return m_rows; }
    const std::vector<ImportedObject>& objects() const { return m_objects; }

    // The terms or slot values of one object in file order (an absent value as
    // an empty text).
    QStringList terms(qint32 number) const;

    // Writes the terms of one object as terms of the file object `target`. A
    // term the file leaves out (the single row of an object without terms) is
    // no term. False at the first statement that fails (its message was shown).
    bool insertTerms(qint32 number, qint32 target) const;

    // Replaces the slots of the picture object `target` by the object's slots,
    // copying each picture file from beside `importPath` into `store`. False at
    // the first statement that fails.
    bool insertSlots(qint32 number, qint32 target, const QString& importPath,
                     const QString& store) const;

private:
    const std::vector<size_t>& rowsOf(qint32 number) const;

    ExchangeKind m_kind;
    ExchangeRowSet m_rows;
    ExchangeColumnsAt m_at;
    std::vector<ImportedObject> m_objects;
    // The rows of each object number in file order: the filter on the number.
    QHash<qint32, std::vector<size_t>> m_rowsOf;
    bool m_read = false;
};

} // namespace zerin
