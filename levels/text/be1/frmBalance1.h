#pragma once

#include "LevelWindow.h"
#include "TickerRun.h"

namespace zerin {

class TickerPanel;

// The remembered position of the selected term of the one BE 1 window (0:
// none); it outlives the window, whose load sets it to 0.
inline qint32 glngBE1ActLine = 0;

// The level 1 window "BE 1": one window at most. It runs its file object as a
// ticker (TickerRun) instead of the balancing field, reloads the terms on every
// selection of a file object, and is driven and locked by the BE 1 timer
// through IBalance1. While the BE 1 timer is switched on it refuses to close.
class frmBalance1 final : public LevelWindow, public IBalance1
{
    Q_OBJECT

public:
    explicit frmBalance1(QWidget* parent = nullptr);
    ~frmBalance1() override;

    TickerRun& ticker() { return m_ticker; }
    TickerPanel* tickerPanel() const { return m_panel; }

    // ILevelWindow: the ticker run's Startflag.
    qint32 Startflag() const override { return m_ticker.Startflag(); }
    void setStartflag(qint32 value) override { m_ticker.setStartflag(value); }
    void init_Dateibegriff(qint32 dateiNr) override;

    // LevelWindow
    void BalancelvwDateiClick() override;
    void init_send() override;
    void toolbarButtonClick(const QString& key) override;

    // IMdiChild: refused while the BE 1 timer is switched on.
    bool QueryUnload() override;

    // IBalance1
    void setSchleifen(qint32 value) override { m_ticker.setSchleifen(value); }
    void setBlnSetFocus(bool value) override { m_ticker.blnSetFocus = value; }
    bool selectDateiNr(qint32 dateiNr) override;
    void setSpeed(qint32 milliseconds) override;
    void chooseOption(int option) override;
    void setGS_Anzahl(const QString& text) override;
    void setGS_Zeile(const QString& text) override;
    void clearKontrolle() override { m_ticker.clearKontrolle(); }
    void init_Dateibegriff_Caption() override;
    void setTimerLock(bool locked) override;
    const QObject* tickerRun() const override { return &m_ticker; }

    // The lock's mark on the term list: "LOCKED" while locked, else empty.
    QString termListTag() const;

protected:
    QString captionFor(const std::optional<QString>& selectedText) const override;
    void Form_Unload() override;
    const QObject* startflagRun() const override { return &m_ticker; }
    void showListed(qint32 number) override;
    // The ticker's endless run.
    void chooseEndless() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // True, after telling the user and bringing the timer window forward,
    // while the BE 1 timer is switched on.
    bool refuseWhileTimerOn();
    void termListClicked();
    void termListDoubleClicked();
    void openTimerWindow();
    QList<QWidget*> lockedControls() const;

    TickerRun m_ticker;
    TickerPanel* m_panel = nullptr;
};

} // namespace zerin
