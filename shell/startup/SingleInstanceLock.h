#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace zerin {

// One running program per data folder. The lock is a hidden file in the data
// folder itself, so every way to the folder meets it: a symbolic link, a bind
// mount, a network share, a folder renamed while the program runs, a session
// with a runtime folder of its own. A lock that no running program holds does
// not count (the program was killed, the computer restarted, the folder was
// copied from another computer while the program ran there).
class SingleInstanceLock final
{
public:
    // The data folder must exist before the lock is taken.
    explicit SingleInstanceLock(const QString& dataFolder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock (or already held it).
    bool tryLock();
    // After a tryLock that failed: true when another running program holds the
    // lock; false when the folder took no lock file (a read-only folder or
    // medium, a full disk).
    bool heldElsewhere() const { return m_heldElsewhere; }
    bool isLocked() const;
    void unlock();

    QString lockFilePath() const { return m_path; }

    // The lock file's name: hidden, and a name no file of the user's has.
    static QString lockFileName();

private:
    bool ownerCannotBeJudgedByItsProcess() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_heldElsewhere = false;
};

} // namespace zerin
