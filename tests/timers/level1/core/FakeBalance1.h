#pragma once

// A BE 1 window for the BE 1 timer's tests: it records every call the timer
// makes, in order, into one log shared with a recording main window (which
// follows the run service as the real main window's sender does), and keeps
// the little state the handshake needs (Startflag, the lock, the fields).

#include "Globals.h"
#include "RunService.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QStringList>
#include <QWidget>

namespace zerin::test {

inline QStringList& callLog()
{
    static QStringList calls;
    return calls;
}

class RecordingMainWindow final : public IMainWindow
{
public:
    RecordingMainWindow()
    {
        gfrmMain = this;
        RunService& runs = RunService::instance();
        QObject::connect(&runs, &RunService::runStarted, &m_widget, [this] { SendStart(); });
        QObject::connect(&runs, &RunService::noneRunning, &m_widget, [this] { SendStop(); });
    }
    ~RecordingMainWindow() override
    {
        if (gfrmMain == this)
            gfrmMain = nullptr;
    }
    QWidget* widget() override { return &m_widget; }
    QWidget* activeChild() const override { return nullptr; }
    void SendStart() override { callLog() << QStringLiteral("SendStart"); }
    void SendStop() override { callLog() << QStringLiteral("SendStop"); }
    void ApplyComSettings() override {}
    void UpdateMenuState(QWidget*) override {}
    void setStatusPanelText(int, const QString&) override {}
    QString statusPanelText(int) const override { return {}; }

private:
    QWidget m_widget;
};

class FakeBalance1 final : public QWidget, public ILevelWindow, public IBalance1
{
public:
    explicit FakeBalance1(QList<qint32> dateiNrs = {}) : m_dateiNrs(std::move(dateiNrs))
    {
        registerWindow(this, QStringLiteral("frmBalance1"));
    }

    // ILevelWindow
    int levelNumber() const override { return 1; }
    qint32 Startflag() const override { return startflag; }
    void setStartflag(qint32 value) override
    {
        startflag = value;
        log(QStringLiteral("Startflag=%1").arg(value));
    }
    void init_Dateibegriff(qint32 dateiNr) override
    {
        log(QStringLiteral("init_Dateibegriff(%1)").arg(dateiNr));
    }
    std::optional<ListItemRef> selectedDatei() const override { return std::nullopt; }
    int textAddressCount() const override { return 1; }
    int pictureAddressCount() const override { return 0; }

    // IBalance1
    void setSchleifen(qint32 value) override { log(QStringLiteral("Schleifen=%1").arg(value)); }
    void setBlnSetFocus(bool value) override
    {
        log(QStringLiteral("blnSetFocus=%1").arg(value ? u"True" : u"False"));
    }
    bool selectDateiNr(qint32 dateiNr) override
    {
        log(QStringLiteral("select(%1)").arg(dateiNr));
        return m_dateiNrs.contains(dateiNr);
    }
    void setSpeed(qint32 ms) override { log(QStringLiteral("HScroll1=%1").arg(ms)); }
    void chooseOption(int option) override
    {
        gsAnzahl = gsZeile = QStringLiteral("0");
        log(QStringLiteral("Option%1").arg(option));
    }
    void setGS_Anzahl(const QString& text) override
    {
        gsAnzahl = text;
        log(QStringLiteral("GS_Anzahl=") + text);
    }
    void setGS_Zeile(const QString& text) override
    {
        gsZeile = text;
        log(QStringLiteral("GS_Zeile=") + text);
    }
    void clearKontrolle() override { log(QStringLiteral("Kontrolle=")); }
    void init_send() override
    {
        log(QStringLiteral("init_send"));
        // A count or time not above 0 starts no run and frees the window.
        if (gsAnzahl.toDouble() <= 0 && gsZeile.toDouble() <= 0) {
            startflag = 0;
            gintBE1RunDone = 1;
        }
    }
    void init_Dateibegriff_Caption() override { log(QStringLiteral("Caption")); }
    void setTimerLock(bool value) override
    {
        locked = value;
        log(value ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    }
    // The fake stands for its own run.
    const QObject* tickerRun() const override { return this; }

    // The end of a run as the window reports it.
    void endRun()
    {
        startflag = 0;
        gintBE1RunDone = 1;
    }

    qint32 startflag = 0;
    bool locked = false;
    QString gsAnzahl = QStringLiteral("0");
    QString gsZeile = QStringLiteral("0");

private:
    void log(const QString& call) { callLog() << call; }
    QList<qint32> m_dateiNrs;
};

} // namespace zerin::test
