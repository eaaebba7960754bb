#include "DialogFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace zerin {

namespace {

void centreFrameOn(QWidget* window, const QRect& area)
{
    // move() places the frame's top-left corner.
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}

} // namespace

Qt::WindowFlags dialogFlags(DialogBorder border)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == DialogBorder::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

void setDialogFrame(QDialog* dialog, DialogBorder border)
{
    if (dialog)
        dialog->setWindowFlags(dialogFlags(border));
}

void setDialogOwner(QDialog* dialog, QWidget* owner)
{
    if (!dialog || !owner)
        return;
    QWidget* top = owner->window();
    if (top != dialog && dialog->parentWidget() != top)
        dialog->setParent(top, dialog->windowFlags());
}

void centreOnScreen(QWidget* window)
{
    if (!window)
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        centreFrameOn(window, screen->availableGeometry());
}

void centreOnWindow(QWidget* window, const QWidget* over)
{
    if (!window || !over)
        return;
    centreFrameOn(window, over->window()->frameGeometry());
}

} // namespace zerin
