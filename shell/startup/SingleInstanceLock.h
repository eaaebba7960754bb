#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace zerin {

// One running program per data folder. The lock is a file in the user's
// runtime folder whose name is derived from the data folder's canonical path, so
// taking it touches nothing in the data folder, two data folders do not block
// each other, and one folder reached through a symbolic link is still one
// folder. A lock left by a process that no longer runs does not count.
class SingleInstanceLock final
{
public:
    explicit SingleInstanceLock(const QString& dataFolder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock (or already held it).
    bool tryLock();
    bool isLocked() const;
    void unlock();

    QString lockFilePath() const { return m_path; }

    // Where the lock of a data folder lives.
    static QString lockFilePathFor(const QString& dataFolder);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace zerin
