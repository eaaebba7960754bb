#pragma once

#include <Qt>

class QDialog;
class QWidget;

namespace zerin {

// The frame of a modal dialog: fixed (its size set once, as the dialog's
// description gives it) or sizable by the user.
enum class DialogBorder
{
    Fixed,
    Sizable
};

// The window flags of the program's modal dialogs: a title bar with its menu
// and close button, never a minimise or maximise button, whatever the
// platform would add by default. On Linux they are hints that the window
// manager weighs with the dialog's owner and its fixed size.
Qt::WindowFlags dialogFlags(DialogBorder border);

// Gives `dialog` those flags, keeping its parent. A fixed dialog's size is
// fixed by the dialog itself (setFixedSize or a layout's fixed size).
void setDialogFrame(QDialog* dialog, DialogBorder border);

// Makes the window of `owner` the dialog's parent, keeping the dialog's
// flags: the window manager keeps the dialog above that window, and Qt
// centres it there when it is first shown. Nothing without an owner.
void setDialogOwner(QDialog* dialog, QWidget* owner);

// Moves a top-level window so that its frame stands centred on the available
// area of its screen, or on the frame of the window `over` belongs to.
void centreOnScreen(QWidget* window);
void centreOnWindow(QWidget* window, const QWidget* over);

} // namespace zerin
