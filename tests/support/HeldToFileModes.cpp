/*
 * Runs a caller's body in a forked child that has cleared its capability sets, and passes the
 * bytes it returns back through a pipe. The parent reads the pipe to its end before waiting for
 * the child, so a large result cannot leave the child stuck on a full pipe. A failed pipe or fork,
 * a failed capability drop, a failed write, or any exit other than status 0 all give nothing.
 */
#include "HeldToFileModes.h"

#include <cerrno>
#include <cstdio>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zerin::test {

namespace {

// Clears the effective and the permitted set: access() looks at the permitted
// one for root, the file operations at the effective one.
bool dropAllCapabilities()
{
    // Version 3 with pid 0 names the calling process; the zeroed data leaves every set empty.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, data) == 0;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    // A write cut short by a signal is retried, and a partial write moves done on so the rest goes
    // next round.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

std::optional<QByteArray> runHeldToFileModes(const std::function<QByteArray()>& body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    // Flushed before the fork so output buffered so far is not also copied into the child's
    // buffers.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (!dropAllCapabilities())
            ::_exit(2);
        const bool written = writeAll(pipeFds[1], body());
        ::close(pipeFds[1]);
        ::_exit(written ? 0 : 3); // no destructors: the parent owns the folders
    }
    ::close(pipeFds[1]);
    QByteArray out;
    char buffer[4096];
    for (;;) {
        // Reading stops at end of file, which comes only once every write end is closed: the
        // child's, and the parent's own closed just above.
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    // Exit codes 2 and 3, and a child ended by a signal, all count as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

} // namespace zerin::test
