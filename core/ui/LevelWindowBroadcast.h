#pragma once

#include "WindowInterfaces.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zerin {

// Keeps the object lists of the open level windows in step after a file object
// or picture object was deleted or renamed.

// The level of a level window's form name ("frmBalance1" to "frmBalance7",
// letter case aside), 0 for any other form.
int levelOfForm(const QString& formName);

// A loaded level window: its widget (guarded, for a call on one window may open
// a box whose event loop closes another), its interface and its level.
struct LevelWindowRef
{
    QPointer<QWidget> widget;
    ILevelWindow* window = nullptr;
    int level = 0;
};

// The loaded level windows of levels 1 to 7, in load order.
QList<LevelWindowRef> loadedLevelWindows();

// Every open text level window (BE 1, 2, 4, 5, 6, 7), in load order, reloads its
// file list keeping its selection, then the terms of the selected object (none
// when nothing is selected). BE 3 windows are not touched. The first error ends
// the walk and is shown.
void RefreshDateiLists();

// The "rename" command of a level window: asks for the new name of the selected
// object of its list (a picture object in BE 3, else a file object) and stores
// it without blanks at its ends, unless another object of that kind bears the
// name already (BE 5's objects and the shared ones are kinds apart), which is
// refused naming the name. The open windows of that kind then reload their
// lists, each keeping its selection by the object's number. Cancel, an empty
// or blank answer and the unchanged name store nothing.
void RenameDatei(ILevelWindow* window, qint32 level);

} // namespace zerin
