#pragma once

#include <string>
#include <sys/types.h>

namespace zerin::test {

// An X server of the tests' own: Xvfb with one 1280 x 1024 screen at 96 dpi,
// and on it the window manager openbox, so that a test on Qt's X11 platform
// meets a real window manager and never touches the desktop it was started
// from. Openbox runs on the configuration beside this file (openbox-rc.xml),
// which draws window titles larger than a dialog's own type, as desktops do.
// Both end with this object.
class PrivateXServer final
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Starts the server and the window manager and points DISPLAY at the
    // server; false, with the reason in `error`, when the server cannot
    // start. Whether the window manager has taken over the screen is for the
    // test to wait for, once it has its connection. Both end with the test,
    // also when it is killed.
    bool start(std::string* error);

private:
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};

} // namespace zerin::test
