#include "Prompt.h"

#include "TextUtil.h"

#include <QDebug>
#include <QScopeGuard>

#include <deque>

namespace zerin {

namespace {

class LoggingPrompt final : public PromptService
{
public:
    MsgResult message(const MsgRequest& request) override
    {
        qWarning().noquote() << "message box:" << request.title << "-" << request.text;
        return buttonResult(request.buttons, request.defaultButton);
    }
    std::optional<QString> input(const InputRequest& request) override
    {
        qWarning().noquote() << "input box:" << request.title << "-" << request.prompt;
        return std::nullopt;
    }
};

LoggingPrompt g_fallback;
PromptService* g_service = nullptr;
int g_holds = 0;
std::deque<MsgRequest> g_held;
// True while a release shows the boxes that waited.
bool g_showingHeld = false;

} // namespace

PromptService& prompt()
{
    return g_service ? *g_service : g_fallback;
}

void setPromptService(PromptService* service)
{
    g_service = service;
}

MsgResult buttonResult(MsgButtons buttons, int n)
{
    const int i = (n < 1 ? 1 : n) - 1;
    switch (buttons) {
    case MsgButtons::OK:
        return MsgResult::OK;
    case MsgButtons::OKCancel:
        return i == 0 ? MsgResult::OK : MsgResult::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return i == 0 ? MsgResult::Abort : i == 1 ? MsgResult::Retry : MsgResult::Ignore;
    case MsgButtons::YesNoCancel:
        return i == 0 ? MsgResult::Yes : i == 1 ? MsgResult::No : MsgResult::Cancel;
    case MsgButtons::YesNo:
        return i == 0 ? MsgResult::Yes : MsgResult::No;
    case MsgButtons::RetryCancel:
        return i == 0 ? MsgResult::Retry : MsgResult::Cancel;
    }
    return MsgResult::OK;
}

void holdPrompts()
{
    ++g_holds;
}

void releasePrompts()
{
    if (g_holds > 0)
        --g_holds;
    // A box shown here may itself start and end a hold (a timer's work in its
    // event loop). That release shows nothing inside the open box: the next
    // box comes from here once the open one has closed, and what that hold
    // kept waiting comes in turn, after the boxes that came before it.
    if (g_showingHeld)
        return;
    g_showingHeld = true;
    const auto shown = qScopeGuard([] { g_showingHeld = false; });
    while (g_holds == 0 && !g_held.empty()) {
        const MsgRequest r = g_held.front();
        g_held.pop_front();
        prompt().message(r);
    }
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 int defaultButton)
{
    MsgRequest r;
    r.text = text;
    r.title = title.isEmpty() ? QString::fromLatin1(kAppTitle) : title;
    r.icon = icon;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    if (g_holds > 0 && buttons == MsgButtons::OK) {
        g_held.push_back(r);
        return MsgResult::OK;
    }
    return prompt().message(r);
}

void showError(const std::exception& e, MsgIcon icon)
{
    MsgBox(errorText(e), MsgButtons::OK, icon);
}

QString InputBox(const QString& promptText, const QString& title, const QString& defaultText)
{
    InputRequest r;
    r.prompt = promptText;
    r.title = title.isEmpty() ? QString::fromLatin1(kAppTitle) : title;
    r.defaultText = defaultText;
    return prompt().input(r).value_or(QString());
}

} // namespace zerin
