/*
 * Builds the window flags of the program's dialogs, gives a dialog its owner's top-level window as
 * parent, centres windows on a screen or on another window, and watches every application event
 * through a filter object parented to a given owner. keepDialogsInTheirFrames ties these together:
 * on a dialog's WindowStateChange it checks statesWithoutButton and, on a zero-delay timer,
 * giveBackNormalState restores the windows above the dialog first and the dialog last. The watcher
 * stops filtering once its owner is destroyed, because Qt drops an event filter that is deleted.
 */
#include "DialogFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <utility>

namespace zerin {

namespace {

// Uses the frame size, title bar included, so the whole frame is centred; e.g. an area at 0,0 of
// 1920x1080 and a frame of 800x600 give move(560, 240).
void centreFrameOn(QWidget* window, const QRect& area)
{
    // move() places the frame's top-left corner.
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}

// The states a window manager put a dialog in that its frame offers no
// button for.
Qt::WindowStates statesWithoutButton(const QWidget* w)
{
    // Only top-level QDialogs count; any other widget reports no states.
    if (!w->isWindow() || !qobject_cast<const QDialog*>(w))
        return {};
    const Qt::WindowFlags flags = w->windowFlags();
    Qt::WindowStates without;
    if (!(flags & Qt::WindowMinimizeButtonHint))
        without |= Qt::WindowMinimized;
    if (!(flags & Qt::WindowMaximizeButtonHint))
        without |= Qt::WindowMaximized;
    // Only states that are set and lack their button are returned: a maximised dialog without
    // WindowMaximizeButtonHint yields WindowMaximized, while a minimised dialog that has a
    // minimise button yields none.
    return w->windowState() & without;
}

void giveBackNormalState(QWidget* dialog)
{
    const Qt::WindowStates wrong = statesWithoutButton(dialog);
    // Checked again at the deferred call, since the state may have been put back or the dialog
    // hidden meanwhile.
    if (!wrong || !dialog->isVisible())
        return;
    // The windows it stands over keep their own state otherwise: a maximised
    // main window stays maximised.
    for (QWidget* over = dialog->parentWidget(); over; over = over->parentWidget()) {
        // window() jumps to each enclosing top-level window, and the loop's parentWidget() then
        // climbs to that window's parent, so every window up the ownership chain is un-minimised.
        over = over->window();
        if (over->isMinimized())
            over->setWindowState(over->windowState() & ~Qt::WindowMinimized);
    }
    // Only the offending bits are cleared; other state bits such as active stay.
    dialog->setWindowState(dialog->windowState() & ~wrong);
    // Raising and activating brings the restored dialog back above its owner with the focus.
    dialog->raise();
    dialog->activateWindow();
}

class ApplicationWatcher final : public QObject
{
public:
    ApplicationWatcher(QObject* owner, std::function<void(QObject*, QEvent*)> watch)
        : QObject(owner), m_watch(std::move(watch))
    {
        // Installed on the application object, the filter sees the events of every object in the
        // program.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_watch(watched, event);
        // Never consumes an event.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_watch;
};

} // namespace

Qt::WindowFlags dialogFlags(DialogBorder border)
{
    // CustomizeWindowHint makes the listed hints the only title-bar controls, so no minimise or
    // maximise button is asked for.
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
    // Skipped when the owner's window is the dialog itself or already its parent; passing the
    // current flags keeps the dialog a top-level Dialog window instead of turning it into an
    // embedded child.
    if (top != dialog && dialog->parentWidget() != top)
        dialog->setParent(top, dialog->windowFlags());
}

void watchApplicationEvents(QObject* owner, std::function<void(QObject*, QEvent*)> watch)
{
    // The watcher is owned by `owner` through QObject parenting; nothing is watched without an
    // owner or an application object.
    if (owner && QCoreApplication::instance())
        new ApplicationWatcher(owner, std::move(watch));
}

void keepDialogsInTheirFrames(QObject* owner)
{
    watchApplicationEvents(owner, [](QObject* watched, QEvent* event) {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            // isWidgetType guarantees the object is a QWidget.
            auto* w = static_cast<QWidget*>(watched);
            // Once the window manager's change has been taken in whole.
            if (statesWithoutButton(w))
                QTimer::singleShot(0, w, [w] { giveBackNormalState(w); });
        }
    });
}

void centreOnScreen(QWidget* window)
{
    if (!window)
        return;
    // A window not yet placed on a screen falls back to the primary screen.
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
