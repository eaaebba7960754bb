#pragma once

// A stand-in for the child windows the main window opens: it joins the window
// registry under a form name, answers the main window's form events as the real
// windows do (UpdateMenuState on Activate and Deactivate) and can refuse to
// close.

#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QWidget>

namespace zerin::test {

class FakeChildWindow final : public QWidget, public IMdiChild, public ITimerListWindow
{
public:
    FakeChildWindow(const QString& formName, const QString& caption)
    {
        registerWindow(this, formName);
        setWindowTitle(caption);
        resize(300, 200);
    }

    // Refuse the program's close question and the window's own close.
    bool refuse = false;
    int activations = 0;
    int deactivations = 0;
    int queries = 0;
    int closes = 0;

    void Form_Activate() override
    {
        ++activations;
        if (gfrmMain)
            gfrmMain->UpdateMenuState(this);
    }
    void Form_Deactivate() override
    {
        ++deactivations;
        if (gfrmMain)
            gfrmMain->UpdateMenuState(gfrmMain->widget());
    }
    bool QueryUnload() override
    {
        ++queries;
        return !refuse;
    }

    // A recurring timer list takes its caption from its level when it loads.
    qint32 lngBETimer() const override { return m_level; }
    void setLngBETimer(qint32 level) override
    {
        m_level = level;
        setWindowTitle(QStringLiteral("Timer BE %1").arg(level));
    }
    void AktualisierenTimerListe() override {}
    void setListRefreshEnabled(bool) override {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (refuse) {
            event->ignore();
            return;
        }
        ++closes;
        event->accept();
    }

private:
    qint32 m_level = 0;
};

} // namespace zerin::test
