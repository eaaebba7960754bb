#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace zerin::test {

// One place where a window shows less than a user must see: a text wider (or
// taller) than the room its widget gives it, a text that does not stand out
// from its ground, or a control that runs past the edge of the frame or
// window that holds it.
struct Misfit
{
    QString object; // objectName of the widget, or of its nearest named parent
    QString text;   // the text that is cut, or the kind of control
    QString what;   // what was measured
    int need = 0;   // pixels
    int room = 0;   // pixels
};

QString describe(const Misfit& m);

// Walks every visible widget of `window` (every page of its tab controls too)
// and measures, with the font, style and colours it is drawn with: labels
// (and the ink of a label's accents on capitals, as drawn), push and tool
// buttons, check boxes and option buttons, group-box titles, the sections of
// list headers; and whether each control lies inside its frame (a group box's
// inner area below its caption) or its parent.
QList<Misfit> misfitsOf(QWidget* window);

} // namespace zerin::test
