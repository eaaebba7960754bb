#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace zerin {

// The program's collection of loaded windows, in the order they were loaded:
// every window and dialog joins it when it loads (with its form name, e.g.
// "frmBalance2") and leaves it when it is destroyed or unregistered. Windows
// find each other here, by form name (without regard to case) or by the
// interface they implement, and are told apart by their address.
//
// Windows of other folders are created through factories that the program
// registers at start-up, so the code that opens a window need not know its
// class.
class WindowRegistry final : public QObject
{
    Q_OBJECT

public:
    static WindowRegistry& instance();

    // Adds a loaded window (its objectName becomes the form name). Adding a
    // window twice keeps its first place.
    void add(QWidget* window, const QString& formName);
    void remove(QWidget* window);

    // All loaded windows in load order.
    QList<QWidget*> windows() const;
    int count() const;
    bool contains(const QWidget* window) const;
    QString formName(const QWidget* window) const;
    // A window's caption: its window title.
    static QString caption(const QWidget* window);
    // The loaded windows whose caption is exactly `caption` (letter case
    // counts), in load order.
    QList<QWidget*> windowsWithCaption(const QString& caption) const;
    // The loaded windows of one form, in load order.
    QList<QWidget*> windowsOfForm(const QString& formName) const;
    bool isLoaded(const QString& formName) const { return !windowsOfForm(formName).isEmpty(); }

    // The loaded windows that implement an interface, in load order.
    template <typename Interface> QList<Interface*> windowsWith() const
    {
        QList<Interface*> out;
        for (QWidget* w : windows()) {
            if (auto* i = dynamic_cast<Interface*>(w))
                out << i;
        }
        return out;
    }

    // Factories: how to create a window of a form.
    using Factory = std::function<QWidget*()>;
    void registerFactory(const QString& formName, Factory factory);
    bool hasFactory(const QString& formName) const;
    // The forms that have a factory, lower-cased, in alphabetical order.
    QStringList factoryNames() const;
    // Creates a window of the form (not yet shown) and adds it under that form
    // name unless it joined by itself; nullptr without a factory.
    QWidget* create(const QString& formName);

    // Where child windows live: the main window installs a host that puts a
    // window into its MDI area. Without a host a child becomes a window of its
    // own (as in tests).
    using ChildHost = std::function<void(QWidget* child)>;
    void setChildHost(ChildHost host) { m_host = std::move(host); }
    // Puts the window into the host (once) and shows it, maximised if asked.
    void showChild(QWidget* child, bool maximized = false);

    // Forgets every window and factory (tests).
    void clear();

private:
    struct Entry
    {
        QPointer<QWidget> window;
        QString formName;
    };
    void prune() const;

    mutable QList<Entry> m_entries;
    QHash<QString, Factory> m_factories; // lower-case form name
    ChildHost m_host;
};

// The frame a child window is shown in: its MDI sub-window, or the window itself.
QWidget* frameOf(QWidget* window);

// A minimised window becomes normal; any other state stays.
void RestoreIfMinimized(QWidget* window);

// Brings a window to the front of its siblings (activating it in the MDI area).
void BringToFront(QWidget* window);

// Joins the registry for the window's lifetime; the usual first line of a
// window's constructor.
inline void registerWindow(QWidget* window, const QString& formName)
{
    WindowRegistry::instance().add(window, formName);
}

} // namespace zerin
