#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace zerin::test {

// Qt's own file dialog as its user sees it: the texts of its filter list and
// the names it lists in the folder shown.

inline QComboBox* filterList(const QFileDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}

inline QStringList filterTexts(const QFileDialog& dialog)
{
    QStringList out;
    if (const QComboBox* list = filterList(dialog)) {
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
    }
    return out;
}

// The names listed, sorted without regard to case; folders are left out.
inline QStringList listedFiles(const QFileDialog& dialog)
{
    QStringList out;
    const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!view || !view->model())
        return out;
    const QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    const QString folder = dialog.directory().absolutePath() + u'/';
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QString name = model->index(row, 0, root).data().toString();
        if (!QFileInfo(folder + name).isDir())
            out << name;
    }
    out.sort(Qt::CaseInsensitive);
    return out;
}

// Waits until the dialog lists `expected` (it reads folders in the
// background); the names listed last when it does not.
inline QStringList waitForListed(const QFileDialog& dialog, QStringList expected)
{
    expected.sort(Qt::CaseInsensitive);
    // The caller compares what is listed; a wait in vain shows there.
    (void)QTest::qWaitFor([&] { return listedFiles(dialog) == expected; }, 5000);
    return listedFiles(dialog);
}

// The user picks filter `index` (from 0) in the dialog's list.
inline void pickFilter(QFileDialog& dialog, int index)
{
    if (QComboBox* list = filterList(dialog)) {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
}

// The user types `name` and presses the dialog's "Öffnen".
inline void chooseFile(QFileDialog& dialog, const QString& name)
{
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        box->setText(name);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        if (QPushButton* open = buttons->button(QDialogButtonBox::Open))
            open->click();
    }
}

// Empty files of these names in `folder`.
inline void touchFiles(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        QFile file(folder + u'/' + name);
        file.open(QIODevice::WriteOnly);
    }
}

} // namespace zerin::test
