#include "SingleInstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace zerin {

QString SingleInstanceLock::lockFilePathFor(const QString& dataFolder)
{
    // The user's runtime folder when the session has one, else the temporary
    // folder (asking QStandardPaths without one only adds a warning).
    QString folder;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The folder may not exist yet at the first start, so the name comes from
    // its cleaned absolute path, not from its canonical one.
    const QString key = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return QDir(folder).filePath(QStringLiteral("Zerin-") +
                                 QString::fromLatin1(hash.toHex().left(16)) +
                                 QStringLiteral(".lock"));
}

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : m_path(lockFilePathFor(dataFolder)), m_lock(std::make_unique<QLockFile>(m_path))
{
    // Only a lock whose process has ended is stale, however old it is.
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::tryLock()
{
    if (m_lock->isLocked())
        return true;
    return m_lock->tryLock(0);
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
