/*
 * Keeps one process-wide list of open windows with their form names, plus a table of factories
 * that create windows by form name. Entries hold QPointers; deleted windows leave on their
 * destroyed signal and through prune before each query. create builds a window and registers it.
 * showChild passes a child to the host callback and shows its frame. frameOf, RestoreIfMinimized
 * and BringToFront act on the sub window around a child when there is one.
 */
#include "WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zerin {

WindowRegistry& WindowRegistry::instance()
{
    // Built on first call and shared by every caller.
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::prune() const
{
    m_entries.removeIf([](const Entry& e) { return e.window.isNull(); });
}

void WindowRegistry::add(QWidget* window, const QString& formName)
{
    // A null or already listed window is ignored, so a second add keeps the first form name.
    if (!window || contains(window))
        return;
    window->setObjectName(formName);
    m_entries.append({window, formName});
    // The test catches the entry whether or not its QPointer has already gone null by the time
    // destroyed is sent.
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        m_entries.removeIf(
            [gone](const Entry& e) { return e.window.isNull() || e.window == gone; });
    });
}

void WindowRegistry::remove(QWidget* window)
{
    m_entries.removeIf(
        [window](const Entry& e) { return e.window.isNull() || e.window == window; });
}

QList<QWidget*> WindowRegistry::windows() const
{
    prune();
    QList<QWidget*> out;
    out.reserve(m_entries.size());
    for (const Entry& e : std::as_const(m_entries))
        out << e.window.data();
    return out;
}

int WindowRegistry::count() const
{
    prune();
    return int(m_entries.size());
}

bool WindowRegistry::contains(const QWidget* window) const
{
    prune();
    for (const Entry& e : std::as_const(m_entries)) {
        if (e.window == window)
            return true;
    }
    return false;
}

QString WindowRegistry::formName(const QWidget* window) const
{
    prune();
    for (const Entry& e : std::as_const(m_entries)) {
        if (e.window == window)
            return e.formName;
    }
    return {};
}

QString WindowRegistry::caption(const QWidget* window)
{
    return window ? window->windowTitle() : QString();
}

QList<QWidget*> WindowRegistry::windowsWithCaption(const QString& caption) const
{
    QList<QWidget*> out;
    // Captions compare exactly, case included, unlike the form names below.
    for (QWidget* w : windows()) {
        if (w->windowTitle() == caption)
            out << w;
    }
    return out;
}

QList<QWidget*> WindowRegistry::windowsOfForm(const QString& formName) const
{
    prune();
    QList<QWidget*> out;
    for (const Entry& e : std::as_const(m_entries)) {
        if (e.formName.compare(formName, Qt::CaseInsensitive) == 0)
            out << e.window.data();
    }
    return out;
}

void WindowRegistry::registerFactory(const QString& formName, Factory factory)
{
    // Factory names are stored lower-case, so lookups ignore case and factoryNames lists them
    // lower-case and sorted.
    m_factories.insert(formName.toLower(), std::move(factory));
}

bool WindowRegistry::hasFactory(const QString& formName) const
{
    return m_factories.contains(formName.toLower());
}

QStringList WindowRegistry::factoryNames() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

QWidget* WindowRegistry::create(const QString& formName)
{
    const auto it = m_factories.constFind(formName.toLower());
    // An unknown name gives nullptr; a factory's nullptr is passed through, since add ignores it.
    if (it == m_factories.constEnd())
        return nullptr;
    QWidget* window = (*it)();
    // A window found by nobody could be opened twice.
    add(window, formName);
    return window;
}

void WindowRegistry::showChild(QWidget* child, bool maximized)
{
    if (!child)
        return;
    // The host is called only for a child not yet in a sub window, so showing a child again does
    // not hand it over twice.
    if (m_host && !qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        m_host(child);
    QWidget* frame = frameOf(child);
    // Inside a sub window, both the child and its frame are shown.
    if (frame != child)
        child->show();
    if (maximized)
        frame->showMaximized();
    else
        frame->show();
}

void WindowRegistry::clear()
{
    // Windows are not deleted, and their destroyed connections stay.
    m_entries.clear();
    m_factories.clear();
    m_host = nullptr;
}

QWidget* frameOf(QWidget* window)
{
    if (!window)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

void RestoreIfMinimized(QWidget* window)
{
    QWidget* frame = frameOf(window);
    if (frame && frame->isMinimized())
        frame->showNormal();
}

void BringToFront(QWidget* window)
{
    QWidget* frame = frameOf(window);
    if (!frame)
        return;
    // A sub window is activated through its MDI area; a top-level window is raised and activated
    // itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    frame->raise();
    frame->activateWindow();
}

} // namespace zerin
