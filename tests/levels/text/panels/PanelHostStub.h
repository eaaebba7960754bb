#pragma once

// A small level window for the panels alone: the address tab's host with the
// address combo and the analysis list above the tab, recording the
// level-window calls it gets.

#include "AddressCombo.h"
#include "AddressTabsHostStub.h"
#include "AnalysisPanel.h"

#include <QStringList>

namespace zerin::test {

inline QStringList& hostCallLog()
{
    static QStringList log;
    return log;
}

class PanelHostStub final : public AddressTabsHostStub
{
public:
    explicit PanelHostStub(int level = 2, const QString& tag = {},
                           AnalysisPanelOptions analysis = {}, AddressTabsOptions tabs = {})
        : AddressTabsHostStub(level, TabLast{}), m_tag(tag)
    {
        combo = new AddressCombo(this);
        analysisPanel = new AnalysisPanel(this, analysis, this);
        analysisPanel->setAddressCombo(combo);
        hostLayout()->addWidget(combo);
        hostLayout()->addWidget(analysisPanel);
        addAddressTabs(tabs);
    }

    QString logName() const { return QStringLiteral("BE%1").arg(levelNumber()) + m_tag; }

    // ILevelWindow
    void init_Datei_BE(const QString& name) override
    {
        hostCallLog() << logName() + QStringLiteral(": init_Datei_BE(") + name + u')';
    }
    void init_Dateibegriff(qint32 dateiNr) override
    {
        hostCallLog() << logName() + QStringLiteral(": init_Dateibegriff(%1)").arg(dateiNr);
    }
    void init_Patient() override { combo->init_Patient(); }

    AddressCombo* combo = nullptr;
    AnalysisPanel* analysisPanel = nullptr;

private:
    QString m_tag;
};

} // namespace zerin::test
