#include "PrivateXServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zerin::test {

namespace {

// Starts a program found on PATH with its output thrown away; -1 when it
// cannot be started. It inherits the descriptors not closed on exec.
pid_t spawn(std::vector<std::string> args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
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
            *error = "Xvfb ended before it reported its display";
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
            *error = "Xvfb cannot be started (is it installed?)";
        stop(m_server);
        return false;
    }
    setenv("DISPLAY", display.c_str(), 1);
    m_windowManager = spawn({"openbox", "--sm-disable"});
    if (m_windowManager <= 0) {
        *error = "openbox cannot be started (is it installed?)";
        stop(m_server);
        return false;
    }
    return true;
}

} // namespace zerin::test
