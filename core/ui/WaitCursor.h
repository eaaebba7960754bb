#pragma once

namespace zerin {

// The hourglass over the whole program while it lives, so a long step shows it
// and every way out of the step ends it. release() ends it early, for a message
// the user should meet with the normal pointer.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void release();

private:
    bool m_active = true;
};

} // namespace zerin
