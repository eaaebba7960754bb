#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zerin {

// Tips for chosen controls of a window, with a text of the program's choosing,
// wrapped to a maximum width and shown for a chosen time. Until Create has run
// every member does nothing and gives false, 0 or the empty text. Each control
// is registered once; its tip shows whenever the mouse rests on it, also while
// the window is inactive.
class clsTooltip final : public QObject
{
    Q_OBJECT

public:
    // Delay kinds (only the low two bits of a kind count).
    enum DelayType
    {
        TTDT_AUTOMATIC = 0,
        TTDT_RESHOW = 1,
        TTDT_AUTOPOP = 2,
        TTDT_INITIAL = 3
    };

    explicit clsTooltip(QObject* parent = nullptr);
    ~clsTooltip() override;

    // Makes the tip window for the window frm; true when it exists afterwards
    // (a second call creates nothing).
    bool Create(QWidget* frm);
    // Registers a control with a text; an empty text gives "Tool" and the
    // number of the new tool. False when there is no tip window or the control
    // is registered already.
    bool AddTool(QWidget* ctrl, const QString& sText = {});
    bool RemoveTool(QWidget* ctrl);

    // Milliseconds of a delay kind: reading "automatic" gives the initial
    // delay; writing it sets all three in the usual proportions (auto-pop ten
    // times, reshow a fifth of the initial delay); a negative value restores
    // the defaults.
    qint32 DelayTime(qint32 dwType) const;
    void setDelayTime(qint32 dwType, qint32 dwMilliSecs);

    // The tip window's id; 0 before Create.
    qintptr hWnd() const;

    // The widest a tip may be, in pixels; 0 or less means no limit (-1).
    qint16 MaxTipWidth() const;
    void setMaxTipWidth(qint16 cx);

    qint16 ToolCount() const;

    QString ToolText(QWidget* ctrl) const;
    // An unregistered control is ignored.
    void setToolText(QWidget* ctrl, const QString& sText);

    // The text as the tip shows it (wrapped to the maximum width).
    QString shownText(QWidget* ctrl) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool
    {
        QPointer<QWidget> ctrl;
        QString text;
    };
    int findTool(const QWidget* ctrl) const;
    void resetDelays(qint32 initial);

    bool m_created = false;
    QPointer<QWidget> m_owner;
    QList<Tool> m_tools;
    qint32 m_maxTipWidth = -1;
    qint32 m_initial = 0;
    qint32 m_autoPop = 0;
    qint32 m_reshow = 0;
};

} // namespace zerin
