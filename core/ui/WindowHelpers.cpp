/*
 * Helpers that find windows through the WindowRegistry singleton, open or raise a recurring timer
 * list by level, and check an address-list window for addresses.
 */
#include "WindowHelpers.h"

#include "Prompt.h"
#include "WindowRegistry.h"

#include <QPointer>
#include <QWidget>

namespace zerin {

bool IsFormLoaded(const QString& name)
{
    return WindowRegistry::instance().isLoaded(name);
}

QString timerListCaption(qint32 level)
{
    return QStringLiteral("Timer BE ") + QString::number(level);
}

void OpenTimerWindow(qint32 level)
{
    WindowRegistry& registry = WindowRegistry::instance();
    const QList<QWidget*> found = registry.windowsWithCaption(timerListCaption(level));
    if (!found.isEmpty()) {
        // QPointer copies let the loop skip a window deleted while an earlier one was being
        // brought to the front.
        QList<QPointer<QWidget>> guarded(found.begin(), found.end());
        for (const QPointer<QWidget>& w : guarded) {
            if (w)
                BringToFront(w);
        }
        return;
    }

    const QString form = QString::fromLatin1(kTimerListForm);
    QWidget* window = registry.create(form);
    auto* list = dynamic_cast<ITimerListWindow*>(window);
    // A null from create, when no factory is registered, takes this path too: the cast of null is
    // null, and deleting null does nothing.
    if (!list) {
        delete window;
        MsgBox(QStringLiteral("Das Fenster %1 kann nicht geöffnet werden.").arg(form),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    // The level is set before showChild, so the window already holds it when shown.
    list->setLngBETimer(level);
    registry.showChild(window);
    RestoreIfMinimized(window);
    BringToFront(window);
}

bool CheckAddresses(const IAddressLists* window)
{
    if (!window)
        return false;
    if (window->textAddressCount() > 0 || window->pictureAddressCount() > 0)
        return true;
    MsgBox(QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!"));
    return false;
}

} // namespace zerin
