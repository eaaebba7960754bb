#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace zerin {

// The colour dialog and the picture file dialog of the picture-object editor
// and the favourite entry dialog, behind one interface so tests can answer
// them.
class ISlotChooser
{
public:
    virtual ~ISlotChooser() = default;
    // The chosen colour as decimal text of its blue-green-red value ("255" is
    // red); no value when the user cancels.
    virtual std::optional<QString> chooseColor(QWidget* parent) = 0;
    // The chosen file with its full path; no value when the user cancels. The
    // folder must exist, the file need not: a typed name of a missing file is
    // handed on, and the caller tells the user.
    virtual std::optional<QString> choosePicture(QWidget* parent) = 0;
};

// The chooser in use: the platform's dialogs until another is installed.
ISlotChooser& slotChooser();
// Installs a chooser (not owned); nullptr returns to the platform's dialogs.
void setSlotChooser(ISlotChooser* chooser);

// The picture file dialog's filters in the common dialog's form: "alle
// Dateien" and the picture types; the dialog shows "Bilder" first and takes
// the picture types in any letter case ("FOTO.JPG" is a picture too).
QString pictureDialogFilter();
// The blue-green-red decimal text of a colour ("255" for pure red).
QString bgrColorText(int red, int green, int blue);

} // namespace zerin
