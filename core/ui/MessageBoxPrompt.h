#pragma once

#include "Prompt.h"

namespace zerin {

// The prompt service of the running program: Qt message boxes and input boxes,
// modal over the active window.
class MessageBoxPrompt final : public PromptService
{
public:
    MsgResult message(const MsgRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
};

} // namespace zerin
