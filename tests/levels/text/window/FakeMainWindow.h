#pragma once

// A main window for the level-window tests: it follows the run service as the
// real one's sender does (every run that begins calls SendStart, an end that
// leaves no run running calls SendStop), counts SendStart and SendStop, keeps
// the sender running as the real one does (SendStop stops it only when no run
// is running), and records UpdateMenuState.

#include "RunService.h"
#include "WindowInterfaces.h"

#include <QStringList>
#include <QWidget>

namespace zerin::test {

class FakeMainWindow final : public IMainWindow
{
public:
    FakeMainWindow()
    {
        gfrmMain = this;
        RunService& runs = RunService::instance();
        QObject::connect(&runs, &RunService::runStarted, &m_widget, [this] { SendStart(); });
        QObject::connect(&runs, &RunService::noneRunning, &m_widget, [this] { SendStop(); });
    }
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
        if (!RunService::instance().anyRunning())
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
