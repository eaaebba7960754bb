#pragma once

#include <Qt>
#include <functional>

class QDialog;
class QEvent;
class QObject;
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

// Hands every event of the program to `watch` before its receiver gets it,
// while `owner` lives; the event goes on to its receiver unchanged.
void watchApplicationEvents(QObject* owner, std::function<void(QObject*, QEvent*)> watch);

// Keeps every dialog of the program that has no minimise or maximise button
// out of those states while `owner` lives. The dialogs' frames ask every
// window manager for neither (Qt writes the Motif functions and decorations
// from their flags), but some offer both on every dialog regardless: openbox
// reads the Motif functions only for moving and resizing, and its minimise
// takes the dialog down with every window it stands over, the whole program.
// A dialog minimised or maximised that way is given back its normal state at
// once, and the windows it stands over come back with it.
void keepDialogsInTheirFrames(QObject* owner);

// Moves a top-level window so that its frame stands centred on the available
// area of its screen, or on the frame of the window `over` belongs to.
void centreOnScreen(QWidget* window);
void centreOnWindow(QWidget* window, const QWidget* over);

} // namespace zerin
