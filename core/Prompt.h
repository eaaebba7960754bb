#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <utility>

namespace zerin {

// Every message box, question and input box of the program goes through the one
// prompt service, so tests can answer them and check what the user was shown.

enum class MsgIcon
{
    None,
    Critical,
    Question,
    Exclamation,
    Information
};

enum class MsgButtons
{
    OK,
    OKCancel,
    AbortRetryIgnore,
    YesNoCancel,
    YesNo,
    RetryCancel
};

enum class MsgResult
{
    OK,
    Cancel,
    Abort,
    Retry,
    Ignore,
    Yes,
    No
};

// The title every box shows that is given none of its own.
inline constexpr const char* kAppTitle = "Zerin";

struct MsgRequest
{
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    int defaultButton = 1; // 1 = first button, 2 = second, 3 = third
};

struct InputRequest
{
    QString prompt;
    QString title;
    QString defaultText;
};

class PromptService
{
public:
    virtual ~PromptService() = default;
    virtual MsgResult message(const MsgRequest& request) = 0;
    // No value when the user cancels.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
};

// The service in use. Until one is installed, every box is answered with its
// default button and an input box with cancel, and the text goes to the log.
PromptService& prompt();
// Installs a service (not owned); nullptr returns to the logging fallback.
void setPromptService(PromptService* service);

// While a hold stands, a box that only tells (the OK button alone) is not shown
// yet: it answers OK at once and waits, and the boxes that wait are shown in
// the order they came, one at a time, when the last hold ends. The database
// holds the boxes while a transaction is open, so that no box runs an event
// loop in the middle of it. Questions and input boxes need their answer at
// once and are never held.
void holdPrompts();
void releasePrompts();

// Shortcuts that fill in the title "Zerin" when none is given.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const QString& title = {}, int defaultButton = 1);
// Returns the empty text when the user cancels, as the program's callers expect.
QString InputBox(const QString& promptText, const QString& title = {},
                 const QString& defaultText = {});

// A routine's error as its handler shows it: the description (errorText) alone,
// in a box with the OK button and the title "Zerin"; the handlers differ only
// in the icon.
void showError(const std::exception& e, MsgIcon icon = MsgIcon::None);

// Runs a handler, or one step of it, under its own error trap: an error is shown
// (showError, with the icon given) and ends the step; the caller goes on.
template <typename F> void trapped(MsgIcon icon, F&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        showError(e, icon);
    }
}
template <typename F> void trapped(F&& step)
{
    trapped(MsgIcon::None, std::forward<F>(step));
}

// The result a box gives for its n-th button (1-based).
MsgResult buttonResult(MsgButtons buttons, int n);

} // namespace zerin
