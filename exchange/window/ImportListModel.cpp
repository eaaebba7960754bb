/*
 * Serves the import list's rows straight from an ExchangeImport that it only reads, keeping
 * nothing per row but a tick. showObjects sizes the ticks to the import's object count after a
 * read, and clear empties them before one. Both reset the model, so views drop every index they
 * hold. Texts come from object(row) each time data asks. Tick changes go through setTicked or
 * tickAll, which signal only the check state of the X column.
 */
#include "ImportListModel.h"

#include <algorithm>
#include <climits>

namespace zerin {

ImportListModel::ImportListModel(const ExchangeImport& import, QObject* parent)
    : QAbstractTableModel(parent), m_import(import)
{
}

void ImportListModel::showObjects()
{
    beginResetModel();
    // Qt numbers rows with int, so at most INT_MAX objects are listed.
    m_ticked.assign(std::min<size_t>(m_import.objectCount(), INT_MAX), false);
    endResetModel();
}

void ImportListModel::clear()
{
    beginResetModel();
    m_ticked.clear();
    // Asks the vector to give back its storage, which for millions of objects is large, while no
    // rows are shown.
    m_ticked.shrink_to_fit();
    endResetModel();
}

ImportedObject ImportListModel::object(int row) const
{
    // The row is not checked here; callers pass rows below rowCount().
    return m_import.object(size_t(row));
}

void ImportListModel::setTicked(int row, bool ticked)
{
    // An unchanged tick emits nothing, so unticking rows that are already unticked causes no
    // repaint.
    if (m_ticked[size_t(row)] == ticked)
        return;
    m_ticked[size_t(row)] = ticked;
    const QModelIndex at = index(row, ColumnX);
    emit dataChanged(at, at, {Qt::CheckStateRole});
}

void ImportListModel::tickAll()
{
    if (m_ticked.empty())
        return;
    // The rule is relative to row 0: with row 0 ticked every row is unticked, otherwise every row
    // is ticked, whatever the other rows held.
    std::fill(m_ticked.begin(), m_ticked.end(), !m_ticked.front());
    // One signal covers the whole column instead of one per row.
    emit dataChanged(index(0, ColumnX), index(rowCount() - 1, ColumnX), {Qt::CheckStateRole});
}

int ImportListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ticked.size());
}

int ImportListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    if (column == ColumnX) {
        // The column shows only the row's check box.
        if (role == Qt::CheckStateRole)
            return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::UserRole)
            return object(index.row()).key;
        return {};
    }
    // The list control takes alignments as numbers.
    if (role == Qt::TextAlignmentRole && column != ColumnName)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const ImportedObject o = object(index.row());
    // The object is built anew for each cell asked, so the model never holds texts.
    return column == ColumnName ? o.name : column == ColumnSub2 ? o.sub2 : o.sub3;
}

bool ImportListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != ColumnX ||
        role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, Qt::PartiallyChecked included, unticks the row.
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ImportListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // Only X is user-checkable; no column is editable.
    return index.column() == ColumnX ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant ImportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole && section >= ColumnSub2)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Indexed by section, which the check above keeps within 0 to ColumnCount - 1, in Column
    // order.
    static const char* const captions[] = {"X", "Datei", "ForeColor", "BackColor"};
    return QString::fromLatin1(captions[section]);
}

} // namespace zerin
