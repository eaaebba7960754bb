#pragma once

#include "SlotChooser.h"

#include <deque>

namespace zerin::test {

// The colour and file dialogs answered from a script; an unscripted call
// cancels. Installed for its lifetime.
class ScriptedSlotChooser final : public ISlotChooser
{
public:
    ScriptedSlotChooser() { setSlotChooser(this); }
    ~ScriptedSlotChooser() override { setSlotChooser(nullptr); }
    std::optional<QString> chooseColor(QWidget*) override { return next(colours); }
    std::optional<QString> choosePicture(QWidget*) override { return next(pictures); }

    std::deque<std::optional<QString>> colours;
    std::deque<std::optional<QString>> pictures;

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace zerin::test
