#include "RunService.h"

namespace zerin {

RunService& RunService::instance()
{
    static RunService service;
    return service;
}

RunService::RunService(QObject* parent) : QObject(parent) {}

RunService::~RunService()
{
    for (const QMetaObject::Connection& hook : std::as_const(m_runs))
        disconnect(hook);
}

void RunService::begin(const QObject* run)
{
    Q_ASSERT(run);
    if (!m_runs.contains(run)) {
        // A run whose object goes without its end (a window torn down) ends
        // with it, so the sender never runs on for it.
        m_runs.insert(run, connect(run, &QObject::destroyed, this, [this, run] { end(run); }));
    }
    Q_EMIT runStarted();
}

void RunService::end(const QObject* run)
{
    const auto it = m_runs.constFind(run);
    if (it != m_runs.constEnd()) {
        disconnect(*it);
        m_runs.erase(it);
    }
    if (m_runs.isEmpty())
        Q_EMIT noneRunning();
}

} // namespace zerin
