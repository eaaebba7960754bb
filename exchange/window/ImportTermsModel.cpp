/*
 * Lists one object's terms as positions in the import's read rows and turns a position into text
 * only when data asks for it. showObject replaces the positions with those the import gives for an
 * object number, capped at INT_MAX rows. clear drops them. Both reset the model, so views forget
 * their old indexes.
 */
#include "ImportTermsModel.h"

#include "ExchangeImport.h"

#include <algorithm>
#include <climits>

namespace zerin {

ImportTermsModel::ImportTermsModel(const ExchangeImport& import, QObject* parent)
    : QAbstractListModel(parent), m_import(import)
{
}

void ImportTermsModel::showObject(qint32 number)
{
    beginResetModel();
    m_rows = m_import.rowsOf(number);
    m_rows.resize(std::min<size_t>(m_rows.size(), INT_MAX));
    endResetModel();
}

void ImportTermsModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    endResetModel();
}

int ImportTermsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ImportTermsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The text is made on every call, so the model holds no strings. The positions belong to the
    // rows the import held when showObject ran.
    return m_import.term(m_rows[size_t(index.row())]);
}

Qt::ItemFlags ImportTermsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

QVariant ImportTermsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section != 0 || role != Qt::DisplayRole)
        return {};
    return QStringLiteral("Datei-Objekte");
}

} // namespace zerin
