#pragma once

#include "IStartupHost.h"
#include "WindowInterfaces.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace zerin {

class MdiClient;
class SerialSender;
class VbTimer;

// The program's frame window "Z E R I N": an MDI main window whose menus and
// toolbar open the child windows, with the status-bar clock and the serial
// sender. Other windows reach it through gfrmMain (IMainWindow); the start-up
// sequence runs for it through IStartupHost.
class Zerin final : public QMainWindow, public IMainWindow, public IStartupHost
{
    Q_OBJECT

public:
    explicit Zerin(QWidget* parent = nullptr);
    ~Zerin() override;

    // IMainWindow
    QWidget* widget() override { return this; }
    QWidget* activeChild() const override;
    void SendStart() override;
    void SendStop() override;
    void ApplyComSettings() override;
    void UpdateMenuState(QWidget* window) override;
    void setStatusPanelText(int panel, const QString& text) override;
    QString statusPanelText(int panel) const override;

    // IStartupHost
    void setDescription(const QString& strBeschreibung) override;
    void registerAsMain() override;
    void showMain() override;
    void updateMenuStateForMain() override;
    void openLevel(int level) override { Balancieren(level); }

    // Called once the start-up has run, whatever came of it: the window becomes
    // gfrmMain (so other windows can always reach it) and is shown. Only a
    // start-up that registered the window counts as completed.
    void finishStartup();
    bool startupCompleted() const { return m_startupCompleted; }

    SerialSender& sender() const { return *m_sender; }
    QMdiArea* mdiArea() const;
    QString strBeschreibung() const { return m_strBeschreibung; }

    // The operations of the menu items (their Click handlers).
    void CloseActiveChild();
    void Seitenansicht();
    void Drucken();
    void Beenden();
    void Balancieren(int level); // "BE &1" .. "BE &7"
    void Timer(int level);       // "&Timer BE 1" .. "Timer BE 7"
    void Adressen();
    void Optionen();
    void Datensicherung();
    void Datenruecksicherung();
    void Datenaustausch();
    void Ueberlappend();
    void TileSideBySide(); // "&Nebeneinander"
    void TileStacked();    // "Ü&bereinander"
    void Info();
    // A toolbar button, by its key.
    void ButtonClick(const QString& key);

    // The printout and preview of the active level window's file object, given
    // the window, the mode (0 preview, 1 print) and whether to show the print
    // dialog. The report launchers install it; without one the items do nothing.
    using PrintLauncher = std::function<void(QWidget* window, int mode, bool showPrintDialog)>;
    static void setPrintLauncher(PrintLauncher launcher);

    // The menu item of a name (e.g. "Balancieren2") and the toolbar button
    // action of a key (e.g. "BE2").
    QAction* menuItem(const QString& name) const { return m_items.value(name); }
    QAction* toolButton(const QString& key) const { return m_buttons.value(key); }

    // No menu of toolbars to switch off: the frame offers none, so a right click
    // on the toolbar or the workspace shows nothing (not the toolbar's name).
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts a child window into the work area in a frame of its size, at its
    // opening place.
    void hostChild(QWidget* child);
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void fillWindowMenu();
    void onSubWindowActivated(QMdiSubWindow* window);
    void onSubWindowLeft();
    void onClockTick();
    bool closeChildrenAndUnload();
    bool unloadMain();
    void tile(bool sideBySide);
    void setEntry(const QString& item, const QString& button, bool enabled);
    std::function<void()> operationOf(const QString& itemName);

    MdiClient* m_mdi = nullptr;
    QToolBar* m_toolMain = nullptr;
    QMenu* m_fenster = nullptr;
    QList<QAction*> m_windowListActions;
    QLabel* m_panels[4] = {};
    VbTimer* m_timerStatus = nullptr;
    SerialSender* m_sender = nullptr;
    QHash<QString, QAction*> m_items;   // menu items by name
    QHash<QString, QAction*> m_buttons; // toolbar buttons by key
    QPointer<QWidget> m_activeChild;    // the child that last got Activate
    QString m_strBeschreibung;
    bool m_startupCompleted = false;
    bool m_closing = false;
};

} // namespace zerin
