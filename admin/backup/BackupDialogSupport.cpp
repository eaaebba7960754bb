/*
 * Backs the folder box and the folder browser that the backup and restore dialogs share. The
 * browser uses a function kept in a single static slot. If setFolderChooser has filled the slot,
 * that function is called; otherwise a Qt directory dialog opens.
 */
#include "BackupDialogSupport.h"

#include "DatabaseBackup.h"
#include "Globals.h"

#include <QComboBox>
#include <QFileDialog>

namespace zerin::admin {

namespace {

FolderChooser& folderChooser()
{
    // Function-local static, created on first use and shared by chooseFolder and setFolderChooser.
    static FolderChooser chooser;
    return chooser;
}

} // namespace

void fillBackupFolderBox(QComboBox* box)
{
    const QString own = gstrAppPath + QStringLiteral("Sicherung/");
    QStringList entries = mountedMediaFolders();
    entries << own;
    entries.sort();
    box->clear();
    box->addItems(entries);
    // The sort may move the data folder's entry anywhere in the list, so it is put into the edit
    // text explicitly.
    box->setEditText(own);
}

QString chooseFolder(QWidget* owner, const QString& title)
{
    // An empty function is false, which falls through to the Qt dialog.
    if (folderChooser())
        return folderChooser()(owner, title);
    return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
}

void setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

} // namespace zerin::admin
