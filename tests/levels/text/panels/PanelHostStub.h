#pragma once

// A small level window for the panels alone: it holds the address tab, the
// address combo and the analysis list, answers the panels' host interface
// with a term it is told, and records the level-window calls it gets.

#include "AddressCombo.h"
#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "PanelHost.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

namespace zerin::test {

inline QStringList& hostCallLog()
{
    static QStringList log;
    return log;
}

class PanelHostStub final : public QWidget,
                            public ILevelWindow,
                            public ITextAddressTarget,
                            public IPanelHost
{
public:
    explicit PanelHostStub(int level = 2, const QString& tag = {},
                           AnalysisPanelOptions analysis = {}, AddressTabsOptions tabs = {})
        : m_level(level), m_tag(tag)
    {
        registerWindow(this, QStringLiteral("frmBalance%1").arg(level));
        setWindowTitle(QStringLiteral("BE %1").arg(level));
        auto* layout = new QVBoxLayout(this);
        combo = new AddressCombo(this);
        analysisPanel = new AnalysisPanel(this, analysis, this);
        analysisPanel->setAddressCombo(combo);
        addressTabs = new AddressTabs(this, tabs, this);
        layout->addWidget(combo);
        layout->addWidget(analysisPanel);
        layout->addWidget(addressTabs);
    }

    QString logName() const { return QStringLiteral("BE%1").arg(m_level) + m_tag; }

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
    void init_Datei_BE(const QString& name) override
    {
        hostCallLog() << logName() + QStringLiteral(": init_Datei_BE(") + name + u')';
    }
    void init_Dateibegriff(qint32 dateiNr) override
    {
        hostCallLog() << logName() + QStringLiteral(": init_Dateibegriff(%1)").arg(dateiNr);
    }
    void init_Patient() override { combo->init_Patient(); }
    std::optional<ListItemRef> selectedDatei() const override { return std::nullopt; }

    // ITextAddressTarget
    void clearTextAddresses() override { addressTabs->clearTextAddresses(); }
    void addTextAddress(const QString& text) override { addressTabs->addTextAddress(text); }

    std::optional<ListItemRef> term;
    AddressCombo* combo = nullptr;
    AnalysisPanel* analysisPanel = nullptr;
    AddressTabs* addressTabs = nullptr;

private:
    int m_level;
    QString m_tag;
};

} // namespace zerin::test
