#pragma once

// A main window for the level-window tests: it counts SendStart and SendStop,
// keeps the sender running as the real one does (SendStop stops it only when
// no level window has Startflag other than 0), and records UpdateMenuState.

#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QStringList>
#include <QWidget>

namespace zerin::test {

class FakeMainWindow final : public IMainWindow
{
public:
    FakeMainWindow() { gfrmMain = this; }
    ~FakeMainWindow() override
    {
        if (gfrmMain == this)
            gfrmMain = nullptr;
    }

    QWidget* widget() override { return &m_widget; }
    QWidget* activeChild() const override { return nullptr; }
    void SendStart() override
    {
        ++starts;
        running = true;
    }
    void SendStop() override
    {
        ++stops;
        for (ILevelWindow* w : WindowRegistry::instance().windowsWith<ILevelWindow>()) {
            if (w->Startflag() != 0)
                return;
        }
        running = false;
    }
    void ApplyComSettings() override {}
    void UpdateMenuState(QWidget* window) override { menuStates.append(window); }
    void setStatusPanelText(int, const QString&) override {}
    QString statusPanelText(int) const override { return {}; }

    int starts = 0;
    int stops = 0;
    bool running = false;
    QList<QWidget*> menuStates;

private:
    QWidget m_widget;
};

} // namespace zerin::test
