#pragma once

#include "ExchangeKind.h"
#include "ImportedRows.h"

#include <QString>
#include <QStringList>
#include <optional>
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
// connection, and the objects it carries. The file is read as a stream into
// compact rows (ImportedRows); the list's texts are made when they are asked
// for.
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
    bool isRead() const { return m_rows.has_value(); }
    // The objects the import list shows, in file order.
    size_t objectCount() const { return m_listed; }
    ImportedObject object(size_t index) const;
    // All of them at once (for a file of few objects).
    std::vector<ImportedObject> objects() const;

    // The terms or slot values of one object in file order (an absent value as
    // an empty text).
    QStringList terms(qint32 number) const;
    // The same one at a time, for a list that makes its texts as it shows
    // them: the object's rows in file order, and the text of one of them.
    std::vector<size_t> rowsOf(qint32 number) const;
    QString term(size_t row) const;

    // Writes the terms of one object as terms of the file object `target`,
    // stored as `name`. A term the file leaves out (the single row of an object
    // without terms) is no term. False at the first statement that fails (its
    // message was shown; a term too long for its column is named as a term of
    // `name`).
    bool insertTerms(qint32 number, qint32 target, const QString& name) const;

    // Replaces the slots of the picture object `target`, stored as `name`, by
    // the object's slots, copying each picture file from beside `importPath`
    // into `store`. False at the first statement that fails (a slot too long
    // for its column is named by its number and `name`).
    bool insertSlots(qint32 number, qint32 target, const QString& name, const QString& importPath,
                     const QString& store) const;

private:
    ExchangeKind m_kind;
    std::optional<ImportedRows> m_rows; // none until a file was read
    size_t m_listed = 0;                // the runs of m_rows the list shows
};

} // namespace zerin
