/*
 * Pushes the wait cursor when built and pops it once, in release or the destructor, whichever runs
 * first.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zerin {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    release();
}

void WaitCursor::release()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
    m_active = false;
}

} // namespace zerin
