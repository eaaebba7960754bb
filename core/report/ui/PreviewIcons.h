#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zerin::report {

// The pictures of the report preview's tools. Printing and the two zoom steps
// come from the desktop's icon theme where there is one and are drawn by the
// program otherwise: a printer, and a magnifier with a minus (smaller) or a
// plus (larger). Every tool's picture gets a faded grey form for when the tool
// is switched off, because the style's own disabled form leaves a dark
// picture as dark as an enabled one.
class PreviewIcons final
{
public:
    static QIcon print();
    static QIcon zoomOut();
    static QIcon zoomIn();

    // The drawn picture of "print", "zoomOut" or "zoomIn" in one size; null for
    // another name.
    static QPixmap pixmap(const QString& name, int size);

    // `icon` in the sizes a toolbar asks for, with the greyed form of each
    // size as its disabled picture.
    static QIcon withGreyedDisabled(const QIcon& icon);
    // The greyed form of one picture: grey only, light and faded.
    static QPixmap greyed(const QPixmap& pixmap);
};

} // namespace zerin::report
