#include "SingleInstanceLock.h"

#include "AppPaths.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>

namespace zerin {

QString SingleInstanceLock::lockFileName()
{
    return QStringLiteral(".zerin-instance.lock");
}

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : m_path(joinPath(dataFolder, lockFileName())), m_lock(std::make_unique<QLockFile>(m_path))
{
    // Only a lock whose program has ended is stale, however old it is.
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::tryLock()
{
    m_heldElsewhere = false;
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return true;
    if (m_lock->error() != QLockFile::LockFailedError)
        return false;
    // The running owner of a lock holds the file locked as long as it runs, so
    // a lock file that nobody holds is left over, whatever it names.
    if (ownerCannotBeJudgedByItsProcess() && m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        return true;
    m_heldElsewhere = true;
    return false;
}

// QLockFile judges a lock by the process it names: one that ended, or a
// restart of the computer, leaves a lock that is removed. It cannot judge a
// lock that names this very process (a sandbox that starts the program with the
// same process number every time) or a process of another computer (a data
// folder copied, or reached over the network, while the program ran there);
// those would count for ever. For them it is asked only whether a running
// program holds the file. A lock of another process of this computer is left
// to QLockFile, which never takes one that is being made.
bool SingleInstanceLock::ownerCannotBeJudgedByItsProcess() const
{
    qint64 pid = 0;
    QString computer;
    QString program;
    if (!m_lock->getLockInfo(&pid, &computer, &program))
        return false;
    return pid == QCoreApplication::applicationPid() ||
           (!computer.isEmpty() && computer != QSysInfo::machineHostName());
}

bool SingleInstanceLock::isLocked() const
{
    return m_lock->isLocked();
}

void SingleInstanceLock::unlock()
{
    m_lock->unlock();
}

} // namespace zerin
