#pragma once

#include "ExchangeImport.h"

#include <QAbstractTableModel>
#include <vector>

namespace zerin {

// The rows of an import list: the objects of the last file read, in file
// order, shown straight from the compact rows that the read keeps. A file may
// carry millions of objects, so a row is one tick here, and its texts are made
// only when the list shows or asks for them. Columns: "X" (the tick, the
// row's key "nK" under Qt::UserRole), "Datei", and the two hidden columns
// "ForeColor" and "BackColor" (a picture object's first slot value and kind).
class ImportListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        ColumnX,
        ColumnName,
        ColumnSub2,
        ColumnSub3,
        ColumnCount
    };

    explicit ImportListModel(const ExchangeImport& import, QObject* parent = nullptr);

    // Lists the objects that the import holds now, none ticked.
    void showObjects();
    // Lists nothing (before a read replaces the rows the list shows).
    void clear();

    // The listed object of a row, its texts as the list shows them.
    ImportedObject object(int row) const;
    bool isTicked(int row) const { return m_ticked[size_t(row)]; }
    void setTicked(int row, bool ticked);
    // A click on "X": every row takes the opposite of the first row's tick.
    void tickAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ExchangeImport& m_import;
    std::vector<bool> m_ticked; // one a listed object
};

} // namespace zerin
