#include "SingleInstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace zerin {

namespace {

// One name for one folder, however it is reached: through a symbolic link, a
// relative path or "..". A folder that does not exist yet (the first start) is
// named from its nearest existing parent resolved through its links, with the
// missing part appended, which is the path it will have once it is made.
QString canonicalFolderPath(const QString& folder)
{
    const QString existing = QFileInfo(folder).canonicalFilePath();
    if (!existing.isEmpty())
        return existing;
    QString probe = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    for (;;) {
        const QString canonical = QFileInfo(probe).canonicalFilePath();
        if (!canonical.isEmpty()) {
            missing.prepend(canonical);
            return QDir::cleanPath(missing.join(u'/'));
        }
        const QFileInfo info(probe);
        const QString parent = info.path();
        if (parent == probe) // nothing of it can be resolved
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        missing.prepend(info.fileName());
        probe = parent;
    }
}

} // namespace

QString SingleInstanceLock::lockFilePathFor(const QString& dataFolder)
{
    // The user's runtime folder when the session has one, else the temporary
    // folder (asking QStandardPaths without one only adds a warning).
    QString folder;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString key = canonicalFolderPath(dataFolder);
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
