#include "TitleWidth.h"

#include "DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace zerin {

int titleFittingWidth(const QWidget* window, const QString& title)
{
    // Window managers draw titles in a font of their own, most of them bold
    // and larger than a dialog's: measured in the larger of the dialog's font
    // and the platform's title font (where the desktop names none, Qt offers
    // the system's default font at 12 pt), both bold. Beside the title the bar
    // holds the window's icon and up to three buttons, each about as wide as
    // the bar is high, and a title centred on the bar keeps the room of the
    // wider side on both sides.
    QFont dialogFont = window->font();
    dialogFont.setBold(true);
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics dialogMetrics(dialogFont);
    const QFontMetrics titleMetrics(titleFont);
    const int text =
        std::max(dialogMetrics.horizontalAdvance(title), titleMetrics.horizontalAdvance(title));
    const int bar =
        std::max({window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                  dialogMetrics.height(), titleMetrics.height()});
    const int needed = text + 2 * 3 * bar;
    // A window wider than its screen would hide more than the end of a title.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(needed, screen->availableGeometry().width()) : needed;
}

void widenForTitle(QWidget* window)
{
    if (!window)
        return;
    const int needed = titleFittingWidth(window, window->windowTitle());
    if (window->width() >= needed)
        return;
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(needed);
    else
        window->resize(needed, window->height());
}

void fitDialogsToTheirTitles(QObject* owner)
{
    watchApplicationEvents(owner, [](QObject* watched, QEvent* event) {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange)
            return;
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A message box sets its own size as it shows, after this.
        if (!dialog || !dialog->isWindow() || qobject_cast<QMessageBox*>(dialog))
            return;
        // Shown: before the dialog's own show handling, which centres it on
        // its owner at the size it has by then.
        if (type == QEvent::Show || dialog->isVisible())
            widenForTitle(dialog);
    });
}

} // namespace zerin
