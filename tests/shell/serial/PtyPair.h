#pragma once

#include <QByteArray>
#include <QString>

namespace zerin::test {

// A pseudo-terminal whose slave stands in for a serial device: the program
// opens the slave by its path, the test reads what arrives at the master. The
// slave is in raw mode, so every byte passes unchanged.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }
    // The test's own descriptor of the slave (to read its line settings).
    int slaveFd() const { return m_slave; }

    // Everything that has arrived, waiting at most timeoutMs for the first byte
    // and then taking what follows without delay.
    QByteArray readAvailable(int timeoutMs = 50);
    // The far end goes away: the slave hangs up.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace zerin::test
