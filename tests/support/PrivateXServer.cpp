#include "PrivateXServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zerin::test {

namespace {

// Starts a program found on PATH with its output thrown away; -1 when it
// cannot be started. It inherits the descriptors not closed on exec, and it
// ends with the test, also when the test is killed or aborts.
pid_t spawn(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // In the child only calls that are safe between fork and exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
}

void stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// The display number the server writes once it accepts connections.
bool readDisplay(int fd, std::string* display, std::string* error)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    std::string read;
    while (read.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) {
            *error = "Xvfb did not report its display";
            return false;
        }
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            *error = "Xvfb ended before it reported its display (is it installed?)";
            return false;
        }
        read.append(buffer, size_t(n));
    }
    *display = ":" + read.substr(0, read.find('\n'));
    return true;
}

} // namespace

PrivateXServer::~PrivateXServer()
{
    stop(m_windowManager);
    stop(m_server);
}

bool PrivateXServer::start(std::string* error)
{
    int report[2];
    if (pipe(report) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    fcntl(report[0], F_SETFD, FD_CLOEXEC);
    m_server = spawn({"Xvfb", "-displayfd", std::to_string(report[1]), "-screen", "0",
                      "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"});
    close(report[1]);
    std::string display;
    const bool started = m_server > 0 && readDisplay(report[0], &display, error);
    close(report[0]);
    if (!started) {
        if (m_server <= 0)
            *error = std::strerror(errno);
        stop(m_server);
        return false;
    }
    setenv("DISPLAY", display.c_str(), 1);
    m_windowManager = spawn({"openbox", "--sm-disable", "--config-file", ZERIN_TEST_OPENBOX_RC});
    if (m_windowManager <= 0) {
        *error = std::strerror(errno);
        stop(m_server);
        return false;
    }
    return true;
}

} // namespace zerin::test
