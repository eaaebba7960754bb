/*
 * Takes over the prompt service on construction and sets it to null on destruction. In between, it
 * records every message and input request and answers from queues filled in advance, first in
 * first out.
 */
#include "ScriptedPrompt.h"

namespace zerin::test {

ScriptedPrompt::ScriptedPrompt()
{
    m_previous = &prompt();
    setPromptService(this);
}

ScriptedPrompt::~ScriptedPrompt()
{
    setPromptService(nullptr);
}

MsgResult ScriptedPrompt::message(const MsgRequest& request)
{
    m_messages.push_back(request);
    if (m_hook)
        m_hook(request);
    // With no queued answer, buttonResult picks the answer from the request's buttons and default
    // button.
    if (m_answers.empty())
        return buttonResult(request.buttons, request.defaultButton);
    const MsgResult r = m_answers.front();
    m_answers.pop_front();
    return r;
}

std::optional<QString> ScriptedPrompt::input(const InputRequest& request)
{
    m_inputRequests.push_back(request);
    if (m_inputs.empty())
        return std::nullopt;
    auto r = m_inputs.front();
    m_inputs.pop_front();
    return r;
}

QStringList ScriptedPrompt::texts() const
{
    QStringList out;
    for (const auto& m : m_messages)
        out << m.text;
    return out;
}

// Queued answers and the hook stay, so unusedAnswers still counts them after a clear.
void ScriptedPrompt::clear()
{
    m_messages.clear();
    m_inputRequests.clear();
}

} // namespace zerin::test
