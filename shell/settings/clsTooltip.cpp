/*
 * Keeps a list of registered controls with their tip texts and shows each text through an event
 * filter installed on the control. Create must run first; until then every member returns false,
 * zero or empty. On a tooltip event the filter finds the control, wraps its text to the maximum
 * width with wrapTipText and shows it for the auto-pop time, consuming the event so that no other
 * tooltip handling runs.
 */
#include "clsTooltip.h"

#include "Tooltip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

namespace zerin {

clsTooltip::clsTooltip(QObject* parent) : QObject(parent) {}

clsTooltip::~clsTooltip()
{
    // QPointer clears entries whose control was deleted, so the filter is removed only from live
    // controls.
    for (const Tool& tool : std::as_const(m_tools)) {
        if (tool.ctrl)
            tool.ctrl->removeEventFilter(this);
    }
}

void clsTooltip::resetDelays(qint32 initial)
{
    m_initial = initial;
    // For an initial delay of 500 ms this gives an auto-pop of 5000 ms and a reshow of 100 ms.
    m_autoPop = initial * 10;
    m_reshow = initial / 5;
}

bool clsTooltip::Create(QWidget* frm)
{
    if (!m_created) {
        m_created = true;
        m_owner = frm;
        resetDelays(QApplication::doubleClickInterval());
    }
    return m_created;
}

int clsTooltip::findTool(const QWidget* ctrl) const
{
    for (int i = 0; i < m_tools.size(); ++i) {
        // The null check skips entries whose control is gone, so a null argument never matches
        // one.
        if (m_tools[i].ctrl && m_tools[i].ctrl == ctrl)
            return i;
    }
    return -1;
}

bool clsTooltip::AddTool(QWidget* ctrl, const QString& sText)
{
    if (!m_created || !ctrl || findTool(ctrl) >= 0)
        return false;
    // The default number counts the tools already present: with two registered, the new one is
    // named Tool3.
    const QString text = sText.isEmpty() ? QStringLiteral("Tool%1").arg(ToolCount() + 1) : sText;
    m_tools.append({ctrl, text});
    // Tips show also while the window is not the active one.
    ctrl->setAttribute(Qt::WA_AlwaysShowToolTips);
    ctrl->installEventFilter(this);
    return true;
}

bool clsTooltip::RemoveTool(QWidget* ctrl)
{
    const int i = m_created ? findTool(ctrl) : -1;
    if (i < 0)
        return false;
    ctrl->removeEventFilter(this);
    m_tools.removeAt(i);
    return true;
}

qint32 clsTooltip::DelayTime(qint32 dwType) const
{
    if (!m_created)
        return 0;
    // Only the low two bits select: kind 5 reads as 1, the reshow delay, and kind 0 falls to the
    // default and reads the initial delay.
    switch (dwType & 3) {
    case TTDT_RESHOW:
        return m_reshow;
    case TTDT_AUTOPOP:
        return m_autoPop;
    default:
        return m_initial;
    }
}

void clsTooltip::setDelayTime(qint32 dwType, qint32 dwMilliSecs)
{
    if (!m_created)
        return;
    const qint32 standard = QApplication::doubleClickInterval();
    switch (dwType & 3) {
    case TTDT_AUTOMATIC:
        resetDelays(dwMilliSecs < 0 ? standard : dwMilliSecs);
        break;
    case TTDT_RESHOW:
        m_reshow = dwMilliSecs < 0 ? standard / 5 : dwMilliSecs;
        break;
    case TTDT_AUTOPOP:
        m_autoPop = dwMilliSecs < 0 ? standard * 10 : dwMilliSecs;
        break;
    case TTDT_INITIAL:
        m_initial = dwMilliSecs < 0 ? standard : dwMilliSecs;
        break;
    }
}

qintptr clsTooltip::hWnd() const
{
    // The object's own address serves as a nonzero id.
    return m_created ? reinterpret_cast<qintptr>(this) : 0;
}

qint16 clsTooltip::MaxTipWidth() const
{
    return m_created ? LoWord(m_maxTipWidth) : qint16(0);
}

void clsTooltip::setMaxTipWidth(qint16 cx)
{
    // Zero or a negative width is stored as -1, which wrapTipText treats as no limit.
    if (m_created)
        m_maxTipWidth = cx > 0 ? cx : -1;
}

qint16 clsTooltip::ToolCount() const
{
    return m_created ? qint16(m_tools.size()) : qint16(0);
}

QString clsTooltip::ToolText(QWidget* ctrl) const
{
    const int i = m_created ? findTool(ctrl) : -1;
    // Text after an embedded NUL stays stored but is not returned.
    return i < 0 ? QString() : TextBeforeNul(m_tools[i].text);
}

void clsTooltip::setToolText(QWidget* ctrl, const QString& sText)
{
    const int i = m_created ? findTool(ctrl) : -1;
    if (i >= 0)
        m_tools[i].text = sText;
}

QString clsTooltip::shownText(QWidget* ctrl) const
{
    return wrapTipText(ToolText(ctrl), QFontMetrics(QToolTip::font()), m_maxTipWidth);
}

bool clsTooltip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* ctrl = qobject_cast<QWidget*>(watched);
        if (ctrl && findTool(ctrl) >= 0) {
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), shownText(ctrl), ctrl, QRect(), m_autoPop);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zerin
