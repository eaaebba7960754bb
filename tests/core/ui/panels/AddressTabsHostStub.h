#pragma once

// A small level window for the address tab alone: it holds the tab, answers
// the panel-host interface with a term it is told and takes the text
// addresses the output chooser writes back. A stub that holds more panels
// builds on it and puts them above the tab.

#include "AddressTabs.h"
#include "PanelHost.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QVBoxLayout>
#include <QWidget>

namespace zerin::test {

class AddressTabsHostStub : public QWidget,
                            public ILevelWindow,
                            public ITextAddressTarget,
                            public IPanelHost
{
public:
    explicit AddressTabsHostStub(int level = 2, AddressTabsOptions tabs = {})
        : AddressTabsHostStub(level, TabLast{})
    {
        addAddressTabs(tabs);
    }

    // IPanelHost
    QWidget* hostWidget() override { return this; }
    ILevelWindow* hostLevelWindow() override { return this; }
    std::optional<ListItemRef> currentTerm() const override { return term; }

    // ILevelWindow
    int textAddressCount() const override { return addressTabs->textAddressCount(); }
    int pictureAddressCount() const override { return addressTabs->pictureAddressCount(); }
    int levelNumber() const override { return m_level; }
    qint32 Startflag() const override { return 0; }
    void setStartflag(qint32) override {}
    std::optional<ListItemRef> selectedDatei() const override { return std::nullopt; }

    // ITextAddressTarget
    void clearTextAddresses() override { addressTabs->clearTextAddresses(); }
    void addTextAddress(const QString& text) override { addressTabs->addTextAddress(text); }

    std::optional<ListItemRef> term;
    AddressTabs* addressTabs = nullptr;

protected:
    // The window without its tab yet: what stands above the tab goes into
    // hostLayout() first, addAddressTabs() then adds the tab below it.
    struct TabLast
    {
    };
    AddressTabsHostStub(int level, TabLast) : m_level(level)
    {
        registerWindow(this, QStringLiteral("frmBalance%1").arg(level));
        setWindowTitle(QStringLiteral("BE %1").arg(level));
        m_layout = new QVBoxLayout(this);
    }
    QVBoxLayout* hostLayout() const { return m_layout; }
    void addAddressTabs(AddressTabsOptions tabs)
    {
        addressTabs = new AddressTabs(this, tabs, this);
        m_layout->addWidget(addressTabs);
    }

private:
    int m_level;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace zerin::test
