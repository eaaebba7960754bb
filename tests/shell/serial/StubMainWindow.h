#pragma once

#include "WindowInterfaces.h"

#include <QString>
#include <QWidget>
#include <array>

namespace zerin::test {

// The main window as the sender and the settings dialog reach it: status
// panels and the menu-state call. Registered in gfrmMain while it lives.
class StubMainWindow final : public IMainWindow
{
public:
    StubMainWindow() { gfrmMain = this; }
    ~StubMainWindow() override { gfrmMain = nullptr; }

    QWidget* widget() override { return &m_widget; }
    QWidget* activeChild() const override { return nullptr; }
    void SendStart() override {}
    void SendStop() override {}
    void ApplyComSettings() override {}
    void UpdateMenuState(QWidget*) override { ++menuUpdates; }
    void setStatusPanelText(int panel, const QString& text) override
    {
        m_panels[size_t(panel)] = text;
    }
    QString statusPanelText(int panel) const override { return m_panels[size_t(panel)]; }

    int menuUpdates = 0;

private:
    QWidget m_widget;
    std::array<QString, 5> m_panels;
};

} // namespace zerin::test
