/*
 * Opens the main window's child windows by form name through the window registry: create makes a
 * window from the registry's factory and registers it when the factory did not. Single windows are
 * reused from the registry's list of the form; level windows may be duplicated after a question to
 * the user. Modal dialogs are created, run and deleted in one call.
 */
#include "ChildWindowOpener.h"

#include "DialogFrame.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QDialog>
#include <QPointer>

namespace zerin {

QString ChildWindowOpener::levelFormName(int level)
{
    return QStringLiteral("frmBalance%1").arg(level);
}

QString ChildWindowOpener::levelText(int level)
{
    return QStringLiteral("BE %1").arg(level);
}

// Registering only when the registry does not already hold the window keeps a window from being
// listed twice.
QWidget* ChildWindowOpener::create(const QString& formName)
{
    WindowRegistry& registry = WindowRegistry::instance();
    QWidget* window = registry.create(formName);
    if (window && !registry.contains(window))
        registerWindow(window, formName);
    return window;
}

QWidget* ChildWindowOpener::openBalance1()
{
    WindowRegistry& registry = WindowRegistry::instance();
    const QString form = levelFormName(1);
    // value(0) gives nullptr for an empty list, which leads to creating the window.
    QWidget* window = registry.windowsOfForm(form).value(0);
    if (!window)
        window = create(form);
    if (!window)
        return nullptr;
    registry.showChild(window, true);
    RestoreIfMinimized(window);
    BringToFront(window);
    return window;
}

QWidget* ChildWindowOpener::showSingle(const QString& formName, bool restore)
{
    WindowRegistry& registry = WindowRegistry::instance();
    QWidget* window = registry.windowsOfForm(formName).value(0);
    if (!window)
        window = create(formName);
    if (!window)
        return nullptr;
    registry.showChild(window, false);
    if (restore)
        RestoreIfMinimized(window);
    BringToFront(window);
    return window;
}

// A level without a factory returns before any question is asked.
QWidget* ChildWindowOpener::openLevel(int level)
{
    WindowRegistry& registry = WindowRegistry::instance();
    const QString form = levelFormName(level);
    if (!registry.hasFactory(form))
        return nullptr;
    const QString text = levelText(level);
    // The windows loaded when the walk starts, in load order; one that closes
    // while the question is open is skipped.
    QList<QPointer<QWidget>> loaded;
    for (QWidget* w : registry.windows())
        loaded.append(w);
    for (const QPointer<QWidget>& window : std::as_const(loaded)) {
        // Only the first four characters of the caption are compared, in upper case, against "BE
        // n"; just the first matching window leads to the question.
        if (!window || vbUCase(window->windowTitle().left(4)) != text)
            continue;
        const MsgResult answer =
            MsgBox(QStringLiteral("Möchten Sie eine weitere BE von BE %1 starten?").arg(level),
                   MsgButtons::YesNo, MsgIcon::None);
        if (answer != MsgResult::Yes) {
            if (window) {
                BringToFront(window);
                RestoreIfMinimized(window);
            }
            return window;
        }
        // Yes leaves the loop and a new window is created below.
        break;
    }
    QWidget* window = create(form);
    if (!window)
        return nullptr;
    registry.showChild(window, true);
    BringToFront(window);
    return window;
}

void ChildWindowOpener::showModal(const QString& formName, QWidget* parent)
{
    QPointer<QWidget> window = create(formName);
    if (!window)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window.data())) {
        if (!dialog->parentWidget())
            setDialogOwner(dialog, parent);
        dialog->exec();
    }
    // The guarded pointer is null when the window deleted itself, and deleting null does nothing.
    delete window.data(); // unless it deleted itself on closing
}

} // namespace zerin
