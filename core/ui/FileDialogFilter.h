#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

namespace zerin {

// The filters of a file dialog given as the common dialog's filter text: a
// text the user reads and its patterns, in turns, separated by "|"; the
// patterns of one filter separated by ";" ("Bilder (*.jpg;*.gif)|*.jpg;*.gif").
//
// Sets `dialog` up so that its list offers each text exactly as written, each
// filter's patterns match file names whatever their letter case ("FOTO.JPG"
// is a picture), "*.*" also matches a name without a dot, and the filter
// number `index` (counted from 1) is chosen first. The dialog is Qt's own,
// alike on every desktop: a desktop's native dialog would show the patterns
// beside each text a second time.
void setFileDialogFilter(QFileDialog& dialog, const QString& filter, int index);

// The name filters handed to Qt's dialog for `filter`: each text followed by
// its patterns in Qt's form, which the dialog hides ("Bilder (*.jpg;*.gif)
// (*.jpg *.gif)" shows "Bilder (*.jpg;*.gif)").
QStringList fileDialogNameFilters(const QString& filter);

} // namespace zerin
