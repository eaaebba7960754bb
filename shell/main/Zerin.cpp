#include "Zerin.h"

#include "ChildWindowOpener.h"
#include "Clock.h"
#include "ClockText.h"
#include "DialogFrame.h"
#include "MdiClient.h"
#include "MdiTiling.h"
#include "MenuState.h"
#include "Prompt.h"
#include "RunService.h"
#include "Schema.h"
#include "SerialSender.h"
#include "TextUtil.h"
#include "TitleWidth.h"
#include "ToolbarIcons.h"
#include "Twips.h"
#include "UserLocale.h"
#include "VbTimer.h"
#include "WindowHelpers.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmConfigScrn.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <exception>
#include <optional>

namespace zerin {

namespace {

Zerin::PrintLauncher g_printLauncher;

struct ItemDef
{
    const char* name; // nullptr: a separator
    const char* caption;
};

struct ButtonDef
{
    const char* key;
    const char* tooltip;
    const char* item;
};

// The toolbar, left to right: key, tooltip and the menu item it runs.
constexpr ButtonDef kButtons[] = {
    {"close", "Schließen", "Schließen"},
    {"BE1", "BE 1", "Balancieren1"},
    {"TimerBE1", "Timer BE 1", "Timer1"},
    {"BE2", "BE 2", "Balancieren2"},
    {"TimerBE2", "Timer BE 2", "Timer2"},
    {"BE3", "BE 3", "Balancieren3"},
    {"TimerBE3", "Timer BE 3", "Timer3"},
    {"BE4", "BE 4", "Balancieren4"},
    {"TimerBE4", "Timer BE 4", "Timer4"},
    {"BE5", "BE 5", "Balancieren5"},
    {"TimerBE5", "Timer BE 5", "Timer5"},
    {"BE6", "BE 6", "Balancieren6"},
    {"TimerBE6", "Timer BE 6", "Timer6"},
    {"BE7", "BE 7", "Balancieren7"},
    {"TimerBE7", "Timer BE 7", "Timer7"},
    {"Adressen", "Adressen", "Adressen"},
    {"Datenaustausch", "Datenaustausch", "Datenaustausch"},
    {"exit", "Beenden", "Beenden"},
};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// What a child window's frame keeps for "Über&lappend": the size it opened
// with, and the size the last sharing of the work area gave it.
constexpr char kOpeningSize[] = "zerinOpeningSize";
constexpr char kSharedSize[] = "zerinSharedSize";

} // namespace

Zerin::Zerin(QWidget* parent) : QMainWindow(parent)
{
    registerWindow(this, QStringLiteral("Zerin"));
    setWindowTitle(QStringLiteral("Z E R I N"));
    setWindowIcon(ToolbarIcons::applicationIcon());
    keepDialogsInTheirFrames(this);
    fitDialogsToTheirTitles(this);
    // The normal placement; the window opens maximised.
    setGeometry(twips(this, 510), twips(this, 870), twips(this, 11205), twips(this, 7455));

    m_mdi = new MdiClient(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &Zerin::onSubWindowActivated);
    connect(m_mdi, &MdiClient::subWindowLeft, this, &Zerin::onSubWindowLeft);
    WindowRegistry::instance().setChildHost([this](QWidget* child) { hostChild(child); });

    m_sender = new SerialSender(this);
    m_sender->followRuns(RunService::instance());
    connect(m_sender, &SerialSender::echo, this,
            [this](const QString& echo) { setStatusPanelText(1, echo); });

    buildMenus();
    buildToolBar();
    buildStatusBar();

    m_timerStatus = new VbTimer(this);
    m_timerStatus->setObjectName(QStringLiteral("TimerStatus"));
    connect(m_timerStatus, &VbTimer::tick, this, &Zerin::onClockTick);
    m_timerStatus->setInterval(250);
    onClockTick();
}

Zerin::~Zerin()
{
    // The children go after this destructor; what they signal on their way out
    // must not reach a half-destroyed window.
    m_mdi->disconnect(this);
    m_sender->disconnect(this);
    m_timerStatus->disconnect(this);
    WindowRegistry::instance().setChildHost(nullptr);
    if (gfrmMain == this)
        gfrmMain = nullptr;
}

void Zerin::hostChild(QWidget* child)
{
    // The size the window gave itself, or that its layout asks for, before a
    // frame takes it: a window laid out by hand has no size hint, and the
    // work area would shrink its frame to a bare title bar.
    QSize own = child->testAttribute(Qt::WA_Resized) ? child->size() : child->sizeHint();
    own = own.expandedTo(child->minimumSizeHint()).expandedTo(child->minimumSize());
    // Made inside the work area, the frame knows its title bar and borders.
    auto* frame = new QMdiSubWindow(m_mdi->viewport());
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(child);
    const QSize frameSize = own.grownBy(frame->contentsMargins());
    std::optional<QRect> place;
    if (const auto* form = dynamic_cast<const IMdiChild*>(child))
        place = form->openingPlace(frameSize);
    const QSize smallest = frame->minimumSizeHint();
    // Added at its size, the frame is placed by the work area among the
    // windows already open.
    frame->resize(frameSize.expandedTo(smallest));
    m_mdi->addSubWindow(frame);
    QRect at = frame->geometry();
    if (place) {
        // A window that must be larger than the place it asks for keeps the
        // place's centre.
        const QSize size = place->size().expandedTo(smallest);
        at = QRect(QPoint(), size);
        at.moveCenter(place->center());
        if (size == place->size())
            at.moveTopLeft(place->topLeft());
    }
    // Wholly inside the work area where it fits, its title bar never above it.
    const QSize area = m_mdi->viewport()->size();
    at.moveLeft(qMax(0, qMin(at.left(), area.width() - at.width())));
    at.moveTop(qMax(0, qMin(at.top(), area.height() - at.height())));
    frame->setGeometry(at);
    frame->setProperty(kOpeningSize, frame->size());
}

void Zerin::buildMenus()
{
    struct MenuDef
    {
        const char* name;
        const char* caption;
        std::initializer_list<ItemDef> items;
    };
    const MenuDef menus[] = {
        {"Datei",
         "&Datei",
         {{"Schließen", "Sch&ließen"},
          {nullptr, nullptr},
          {"Seitenansicht", "S&eitenansicht"},
          {"Drucken", "D&rucken"},
          {nullptr, nullptr},
          {"Beenden", "&Beenden"}}},
        {"Bearbeiten",
         "&Bearbeiten",
         {{"Balancieren1", "BE &1"},
          {"Timer1", "&Timer BE 1"},
          {nullptr, nullptr},
          {"Balancieren2", "BE &2"},
          {"Timer2", "T&imer BE 2"},
          {"Balancieren3", "BE &3"},
          {"Timer3", "Ti&mer BE 3"},
          {"Balancieren4", "BE &4"},
          {"Timer4", "Tim&er BE 4"},
          {"Balancieren5", "BE &5"},
          {"Timer5", "Time&r BE 5"},
          {"Balancieren6", "BE &6"},
          {"Timer6", "Timer BE 6"},
          {"Balancieren7", "BE &7"},
          {"Timer7", "Timer BE 7"},
          {nullptr, nullptr},
          {"Adressen", "&Adressen"}}},
        {"Extras",
         "E&xtras",
         {{"Optionen", "&Optionen"},
          {nullptr, nullptr},
          {"Datensicherung", "Daten&sicherung"},
          {nullptr, nullptr},
          {"Datenrücksicherung", "Daten&rücksicherung"},
          {nullptr, nullptr},
          {"Datenaustausch", "Daten&austausch"}}},
        {"Fenster",
         "&Fenster",
         {{"Ueberlappend", "Über&lappend"},
          {"mnuWindowTileHorizontal", "&Nebeneinander"},
          {"mnuWindowTileVertical", "Ü&bereinander"}}},
        {"Hilfe", "&?", {{"Info", "I&nfo"}}},
    };
    for (const MenuDef& def : menus) {
        QMenu* menu = menuBar()->addMenu(text(def.caption));
        menu->setObjectName(text(def.name));
        for (const ItemDef& item : def.items) {
            if (!item.name) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(text(item.caption));
            const QString name = text(item.name);
            action->setObjectName(name);
            m_items.insert(name, action);
            connect(action, &QAction::triggered, this, [this, name] {
                // These items have no trap of their own; what reaches here is
                // shown rather than ending the program.
                trapped(MsgIcon::None, operationOf(name));
            });
        }
        if (qstrcmp(def.name, "Fenster") == 0) {
            m_fenster = menu;
            connect(menu, &QMenu::aboutToShow, this, &Zerin::fillWindowMenu);
        }
    }
}

void Zerin::buildToolBar()
{
    m_toolMain = addToolBar(QStringLiteral("ToolMain"));
    m_toolMain->setObjectName(QStringLiteral("ToolMain"));
    m_toolMain->setMovable(false);
    m_toolMain->setFloatable(false);
    m_toolMain->setIconSize(QSize(16, 16));
    m_toolMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolMain->toggleViewAction()->setEnabled(false);
    for (const ButtonDef& def : kButtons) {
        const QString key = text(def.key);
        QAction* action = new QAction(ToolbarIcons::icon(key), text(def.tooltip), m_toolMain);
        action->setObjectName(key);
        action->setToolTip(text(def.tooltip));
        m_toolMain->addAction(action);
        if (QWidget* button = m_toolMain->widgetForAction(action)) {
            button->setObjectName(key);
            button->setMinimumSize(23, 22);
        }
        m_buttons.insert(key, action);
        connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
        // The buttons stand in two groups: the windows of the levels, then the rest.
        if (key == QLatin1String("close") || key == QLatin1String("TimerBE7") ||
            key == QLatin1String("Datenaustausch"))
            m_toolMain->addSeparator();
    }
}

void Zerin::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar2"));
    bar->setSizeGripEnabled(true);
    const char* names[] = {"Panel1", "Panel2", "Panel3", "Panel4"};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QString::fromLatin1(names[i]));
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        m_panels[i] = panel;
    }
    // Panel 1 shows the echo of the sent stream (ten characters of the
    // enciphered text: digits and the letters A to F) and the data exchange's
    // progress ("Übernahme Datei: " or "Übernahme Bild: " and the count):
    // wide enough for the widest of them in this font, at least 800 twips.
    QStringList panel1Texts{QStringLiteral("Übernahme Datei: 99999"),
                            QStringLiteral("Übernahme Bild: 99999")};
    for (const QChar c : QStringLiteral("0123456789ABCDEF"))
        panel1Texts << QString(10, c);
    int panel1Width = twips(this, 800);
    for (const QString& sample : std::as_const(panel1Texts)) {
        m_panels[0]->setText(sample);
        panel1Width = qMax(panel1Width, m_panels[0]->sizeHint().width());
    }
    m_panels[0]->clear();
    m_panels[0]->setFixedWidth(panel1Width);
    m_panels[1]->setMinimumWidth(twips(this, 1440));
    // Wide enough for the longest clock text of the user's locale.
    const QString widest =
        generalDateText(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), userLocale());
    const int clockWidth = m_panels[2]->fontMetrics().horizontalAdvance(widest) + 24;
    m_panels[2]->setFixedWidth(qMax(twips(this, 1700), clockWidth));
    m_panels[2]->setAlignment(Qt::AlignCenter);
    m_panels[3]->setFixedWidth(twips(this, 1300));
    m_panels[3]->setAlignment(Qt::AlignCenter);
    const QString owner = QStringLiteral("© Zerin");
    m_panels[3]->setText(owner);
    m_panels[3]->setToolTip(owner);
    // The echo panel changes its text every 7 ms and the clock every 250 ms: a
    // fixed size keeps those changes to a repaint, without a new layout.
    for (QLabel* panel : {m_panels[0], m_panels[2]})
        panel->setFixedHeight(panel->sizeHint().height());
    bar->addWidget(m_panels[0]);
    bar->addWidget(m_panels[1], 1);
    bar->addWidget(m_panels[2]);
    bar->addWidget(m_panels[3]);
}

std::function<void()> Zerin::operationOf(const QString& itemName)
{
    if (itemName == QStringLiteral("Schließen"))
        return [this] { CloseActiveChild(); };
    if (itemName == QLatin1String("Seitenansicht"))
        return [this] { Seitenansicht(); };
    if (itemName == QLatin1String("Drucken"))
        return [this] { Drucken(); };
    if (itemName == QLatin1String("Beenden"))
        return [this] { Beenden(); };
    if (itemName.startsWith(QLatin1String("Balancieren"))) {
        const int level = itemName.mid(11).toInt();
        return [this, level] { Balancieren(level); };
    }
    if (itemName.startsWith(QLatin1String("Timer"))) {
        const int level = itemName.mid(5).toInt();
        return [this, level] { Timer(level); };
    }
    if (itemName == QLatin1String("Adressen"))
        return [this] { Adressen(); };
    if (itemName == QLatin1String("Optionen"))
        return [this] { Optionen(); };
    if (itemName == QLatin1String("Datensicherung"))
        return [this] { Datensicherung(); };
    if (itemName == QStringLiteral("Datenrücksicherung"))
        return [this] { Datenruecksicherung(); };
    if (itemName == QLatin1String("Datenaustausch"))
        return [this] { Datenaustausch(); };
    if (itemName == QLatin1String("Ueberlappend"))
        return [this] { Ueberlappend(); };
    if (itemName == QLatin1String("mnuWindowTileHorizontal"))
        return [this] { TileSideBySide(); };
    if (itemName == QLatin1String("mnuWindowTileVertical"))
        return [this] { TileStacked(); };
    if (itemName == QLatin1String("Info"))
        return [this] { Info(); };
    return [] {};
}

// ---- IMainWindow -----------------------------------------------------------

QMdiArea* Zerin::mdiArea() const
{
    return m_mdi;
}

QWidget* Zerin::activeChild() const
{
    // The current sub-window stays current while a message box or a modal
    // dialog has the focus, unlike the active one.
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    if (!sub || !sub->isVisible())
        return nullptr;
    return sub->widget();
}

void Zerin::SendStart()
{
    m_sender->SendStart();
}

void Zerin::SendStop()
{
    if (!RunService::instance().anyRunning())
        m_sender->SendStop();
}

void Zerin::ApplyComSettings()
{
    m_sender->ApplyComSettings();
}

void Zerin::setStatusPanelText(int panel, const QString& value)
{
    if (panel >= 1 && panel <= 4)
        m_panels[panel - 1]->setText(value);
}

QString Zerin::statusPanelText(int panel) const
{
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

void Zerin::setEntry(const QString& item, const QString& button, bool enabled)
{
    if (QAction* a = m_items.value(item))
        a->setEnabled(enabled);
    if (QAction* b = m_buttons.value(button))
        b->setEnabled(enabled);
}

void Zerin::UpdateMenuState(QWidget* window)
{
    const WindowRegistry& registry = WindowRegistry::instance();
    auto formOf = [&registry](const QWidget* w) {
        if (!w)
            return QString();
        const QString form = registry.formName(w);
        if (!form.isEmpty())
            return form;
        return w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName();
    };
    const WindowKind kind = decidingKind(formOf(window), registry.count(), formOf(activeChild()));
    const MenuRow row = menuRowFor(kind);

    // The level entries come back with every call, except for the data exchange.
    for (int level = 1; level <= 7; ++level) {
        setEntry(QStringLiteral("Balancieren%1").arg(level), QStringLiteral("BE%1").arg(level),
                 row.levels);
        setEntry(QStringLiteral("Timer%1").arg(level), QStringLiteral("TimerBE%1").arg(level),
                 row.levels);
    }
    if (row.print) {
        setEntry(QStringLiteral("Seitenansicht"), {}, *row.print);
        setEntry(QStringLiteral("Drucken"), {}, *row.print);
    }
    if (row.backup) {
        setEntry(QStringLiteral("Datensicherung"), {}, *row.backup);
        setEntry(QStringLiteral("Datenrücksicherung"), {}, *row.backup);
    }
    if (row.exchange)
        setEntry(QStringLiteral("Datenaustausch"), QStringLiteral("Datenaustausch"), *row.exchange);
    if (row.addresses)
        setEntry(QStringLiteral("Adressen"), QStringLiteral("Adressen"), *row.addresses);
}

// ---- IStartupHost ----------------------------------------------------------

void Zerin::setDescription(const QString& strBeschreibung)
{
    m_strBeschreibung = strBeschreibung;
    m_sender->setDescription(strBeschreibung);
}

void Zerin::registerAsMain()
{
    gfrmMain = this;
    m_startupCompleted = true;
}

void Zerin::showMain()
{
    showMaximized();
}

void Zerin::updateMenuStateForMain()
{
    UpdateMenuState(this);
}

void Zerin::finishStartup()
{
    // A start-up that ended early leaves the window usable, and the level
    // windows must still reach it; only the shutdown work waits for a
    // completed start-up.
    if (!gfrmMain)
        gfrmMain = this;
    if (!isVisible())
        showMaximized();
}

// ---- Menu items ------------------------------------------------------------

void Zerin::CloseActiveChild()
{
    QWidget* child = activeChild();
    if (!child)
        return;
    try {
        frameOf(child)->close(); // the child may refuse
    } catch (...) {
    }
}

void Zerin::Seitenansicht()
{
    if (g_printLauncher)
        g_printLauncher(activeChild(), 0, false);
}

void Zerin::Drucken()
{
    if (g_printLauncher)
        g_printLauncher(activeChild(), 1, true);
}

void Zerin::setPrintLauncher(PrintLauncher launcher)
{
    g_printLauncher = std::move(launcher);
}

void Zerin::Beenden()
{
    close();
}

void Zerin::Balancieren(int level)
{
    if (level == 1) {
        ChildWindowOpener::openBalance1();
        return;
    }
    if (level >= 2 && level <= 7)
        trapped(MsgIcon::None, [level] { ChildWindowOpener::openLevel(level); });
}

void Zerin::Timer(int level)
{
    if (level == 1) {
        ChildWindowOpener::showSingle(QStringLiteral("frmBalanceTimer"), true);
        return;
    }
    // Until the timer lists are part of the program, these items open nothing.
    if (level < 2 || level > 7 ||
        !WindowRegistry::instance().hasFactory(QString::fromLatin1(kTimerListForm)))
        return;
    const MsgIcon icon = level <= 3 ? MsgIcon::Critical : MsgIcon::None;
    // "Ti&mer BE 3" carries the same steps as the shared operation.
    trapped(icon, [level] { OpenTimerWindow(level); });
}

void Zerin::Adressen()
{
    ChildWindowOpener::showSingle(QStringLiteral("frmAdresse"), true);
}

void Zerin::Datenaustausch()
{
    trapped(MsgIcon::Critical,
            [] { ChildWindowOpener::showSingle(QStringLiteral("frmDatenaustausch"), false); });
}

void Zerin::Optionen()
{
    frmConfigScrn dialog(this);
    dialog.exec();
}

void Zerin::Datensicherung()
{
    try {
        ChildWindowOpener::showModal(QStringLiteral("frmDatensicherung"), this);
    } catch (const std::exception& e) {
        showError(e);
        // A backup that failed half-way may have left the busy pointer and the
        // connection closed.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        ConnectDatabase();
    }
}

void Zerin::Datenruecksicherung()
{
    trapped(MsgIcon::None, [this] {
        ChildWindowOpener::showModal(QStringLiteral("frmDatenruecksicherung"), this);
    });
}

void Zerin::Ueberlappend()
{
    // The work area's own cascade sizes each window by what its layout asks
    // for, which shrinks a window laid out by hand to its title bar. Here each
    // takes at least the size it opened with, a window the user made larger
    // keeps its size, and the places step.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows.append(sub);
    }
    if (windows.isEmpty())
        return;
    QList<CascadedWindow> sizes;
    for (QMdiSubWindow* sub : std::as_const(windows)) {
        if (sub->isMaximized())
            sub->showNormal();
        // A size that sharing the work area gave the window is not the user's.
        // The opening size grows, as the opening place does, to the least
        // that shows the window's controls, which some windows know only once
        // they are shown.
        const QSize opening =
            sub->property(kOpeningSize).toSize().expandedTo(sub->minimumSizeHint());
        const bool shared = sub->size() == sub->property(kSharedSize).toSize();
        sizes.append({shared ? QSize() : sub->size(), opening});
    }
    // One title bar's height, right and down.
    const int step = windows.constFirst()->widget() ? windows.constFirst()->widget()->y() : 0;
    const QList<QRect> places = cascade(m_mdi->viewport()->rect(), sizes, qMax(step, 1));
    // Restoring a window brought it to the front: the one in front stays the
    // last, whose place is the lowest.
    for (int i = 0; i < places.size(); ++i) {
        windows[i]->setGeometry(places[i]);
        windows[i]->raise();
    }
}

void Zerin::TileSideBySide()
{
    tile(true);
}

void Zerin::TileStacked()
{
    tile(false);
}

void Zerin::tile(bool sideBySide)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows.append(sub);
    }
    const QRect area = m_mdi->viewport()->rect();
    const QList<QRect> places = sideBySide ? tileSideBySide(area, int(windows.size()))
                                           : tileStacked(area, int(windows.size()));
    for (int i = 0; i < places.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(places[i]);
        windows[i]->setProperty(kSharedSize, windows[i]->size());
    }
}

void Zerin::Info()
{
    frmAbout about(this);
    about.exec();
}

void Zerin::ButtonClick(const QString& key)
{
    for (const ButtonDef& def : kButtons) {
        if (key != text(def.key))
            continue;
        try {
            operationOf(text(def.item))();
        } catch (const std::exception& e) {
            MsgBox(QStringLiteral("0: ") + errorText(e), MsgButtons::OK, MsgIcon::Critical);
        }
        return;
    }
}

// ---- Window list, activation, clock ----------------------------------------

void Zerin::fillWindowMenu()
{
    for (QAction* action : std::as_const(m_windowListActions)) {
        m_fenster->removeAction(action);
        delete action;
    }
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow* current = m_mdi->currentSubWindow();
    int number = 0;
    for (QMdiSubWindow* sub : windows) {
        if (!sub->isVisible() && !sub->isMinimized())
            continue;
        if (number == 0)
            m_windowListActions.append(m_fenster->addSeparator());
        ++number;
        QString caption = sub->windowTitle();
        caption.replace(u'&', QStringLiteral("&&"));
        const QString label = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption)
                                          : QStringLiteral("%1 %2").arg(number).arg(caption);
        QAction* action = m_fenster->addAction(label);
        action->setCheckable(true);
        action->setChecked(sub == current);
        QPointer<QMdiSubWindow> target = sub;
        connect(action, &QAction::triggered, this, [this, target] {
            if (!target)
                return;
            if (target->isMinimized())
                target->showNormal();
            m_mdi->setActiveSubWindow(target);
        });
        m_windowListActions.append(action);
    }
}

void Zerin::onSubWindowActivated(QMdiSubWindow* window)
{
    // No sub-window: a box, a dialog or another program took the focus, or the
    // last child closed. Neither is a Deactivate.
    if (!window || !window->widget())
        return;
    QWidget* now = window->widget();
    if (now == m_activeChild)
        return;
    QPointer<QWidget> before = m_activeChild;
    m_activeChild = now;
    // A child that is closing gets no Deactivate.
    const auto* beforeFrame = before ? qobject_cast<QMdiSubWindow*>(frameOf(before)) : nullptr;
    const bool beforeOpen =
        beforeFrame ? m_mdi->subWindowList().contains(beforeFrame) : before && before->isVisible();
    if (beforeOpen) {
        if (auto* child = dynamic_cast<IMdiChild*>(before.data()))
            child->Form_Deactivate();
    }
    if (auto* child = dynamic_cast<IMdiChild*>(now))
        child->Form_Activate();
}

void Zerin::onSubWindowLeft()
{
    // A window's unload may set the menus for no window at all, and closing a
    // window that was not the active one activates no other: the menus follow
    // the window that is active now, or none.
    UpdateMenuState(activeChild());
}

void Zerin::onClockTick()
{
    m_panels[2]->setText(generalDateText(clock().now(), userLocale()));
}

// ---- Closing ---------------------------------------------------------------

void Zerin::closeEvent(QCloseEvent* event)
{
    // A close request that arrives while the program is already closing (the
    // drain lets window events run) is left to the first one.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    const bool accepted = closeChildrenAndUnload();
    m_closing = false;
    if (accepted)
        event->accept();
    else
        event->ignore();
}

bool Zerin::closeChildrenAndUnload()
{
    QList<QPointer<QWidget>> children;
    for (QWidget* w : WindowRegistry::instance().windows()) {
        if (w != this)
            children.append(w);
    }
    // Every child is asked before any closes: one refusal keeps all of them.
    for (const QPointer<QWidget>& w : std::as_const(children)) {
        auto* child = w ? dynamic_cast<IMdiChild*>(w.data()) : nullptr;
        if (child && !child->QueryUnload())
            return false;
    }
    for (const QPointer<QWidget>& w : std::as_const(children)) {
        if (w && !frameOf(w)->close())
            return false;
    }
    return unloadMain();
}

bool Zerin::unloadMain()
{
    // A port that a level window opened is drained and closed even after a
    // start-up that ended early; the sender does nothing for a main window that
    // was never registered.
    if (!m_sender->drainAndClose())
        return false; // the user keeps the program open
    if (m_startupCompleted)
        UpdateMenuState(this);
    return true;
}

} // namespace zerin
