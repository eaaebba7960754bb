#pragma once

#include <QAbstractListModel>
#include <vector>

namespace zerin {

class ExchangeImport;

// The rows of a term list: the terms or slot values of one object of the last
// file read, in file order, in the one column "Datei-Objekte". An object may
// carry hundreds of thousands of terms, so the list keeps only where they
// stand in the read rows and makes a text when it is shown.
class ImportTermsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ImportTermsModel(const ExchangeImport& import, QObject* parent = nullptr);

    // Lists the terms of the object with this number in the file.
    void showObject(qint32 number);
    // Lists nothing.
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ExchangeImport& m_import;
    std::vector<size_t> m_rows;
};

} // namespace zerin
