#pragma once

#include "Prompt.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace zerin::test {

// A prompt service for tests: it records every box and answers from a script.
// A box with no scripted answer gets its default button; an input box with no
// scripted answer is cancelled. Installed for its lifetime.
class ScriptedPrompt final : public PromptService
{
public:
    ScriptedPrompt();
    ~ScriptedPrompt() override;

    void answer(MsgResult result) { m_answers.push_back(result); }
    void answerInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    // Called for every message box before it is answered (to act while it is open).
    void onMessage(std::function<void(const MsgRequest&)> hook) { m_hook = std::move(hook); }

    MsgResult message(const MsgRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;

    const std::vector<MsgRequest>& messages() const { return m_messages; }
    const std::vector<InputRequest>& inputs() const { return m_inputRequests; }
    QStringList texts() const;
    void clear();
    int unusedAnswers() const { return int(m_answers.size() + m_inputs.size()); }

private:
    PromptService* m_previous = nullptr;
    std::deque<MsgResult> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::vector<MsgRequest> m_messages;
    std::vector<InputRequest> m_inputRequests;
    std::function<void(const MsgRequest&)> m_hook;
};

} // namespace zerin::test
