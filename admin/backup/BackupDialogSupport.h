#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QWidget;

namespace zerin::admin {

// What the backup and restore dialogs share: the folder box with its entries
// and the folder browser.

// Fills the folder box with the mounted media folders and the data folder's
// "Sicherung/" (sorted) and shows the latter.
void fillBackupFolderBox(QComboBox* box);

// The folder browser: the chosen folder, empty when the user cancelled. Tests
// put a stand-in in its place.
using FolderChooser = std::function<QString(QWidget* owner, const QString& title)>;
QString chooseFolder(QWidget* owner, const QString& title);
void setFolderChooser(FolderChooser chooser);

} // namespace zerin::admin
