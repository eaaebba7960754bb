#include "MessageBoxPrompt.h"

#include "TextUtil.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zerin {

namespace {

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet
{
    QMessageBox::StandardButton buttons[3];
    MsgResult results[3];
    int count;
};

ButtonSet buttonsOf(MsgButtons b)
{
    using SB = QMessageBox::StandardButton;
    switch (b) {
    case MsgButtons::OK:
        return {{SB::Ok}, {MsgResult::OK}, 1};
    case MsgButtons::OKCancel:
        return {{SB::Ok, SB::Cancel}, {MsgResult::OK, MsgResult::Cancel}, 2};
    case MsgButtons::AbortRetryIgnore:
        return {{SB::Abort, SB::Retry, SB::Ignore},
                {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore},
                3};
    case MsgButtons::YesNoCancel:
        return {
            {SB::Yes, SB::No, SB::Cancel}, {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}, 3};
    case MsgButtons::YesNo:
        return {{SB::Yes, SB::No}, {MsgResult::Yes, MsgResult::No}, 2};
    case MsgButtons::RetryCancel:
        return {{SB::Retry, SB::Cancel}, {MsgResult::Retry, MsgResult::Cancel}, 2};
    }
    return {{SB::Ok}, {MsgResult::OK}, 1};
}

} // namespace

MsgResult MessageBoxPrompt::message(const MsgRequest& request)
{
    // The program writes line ends as CR LF; the box wants "\n".
    QMessageBox box(iconOf(request.icon), request.title, fromCrLf(request.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const ButtonSet set = buttonsOf(request.buttons);
    for (int i = 0; i < set.count; ++i) {
        QPushButton* button = box.addButton(set.buttons[i]);
        if (i + 1 == request.defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (int i = 0; i < set.count; ++i) {
        if (set.buttons[i] == clicked)
            return set.results[i];
    }
    // Closed without a button (Esc): Cancel where there is one, else the last.
    for (int i = 0; i < set.count; ++i) {
        if (set.results[i] == MsgResult::Cancel)
            return MsgResult::Cancel;
    }
    return set.results[set.count - 1];
}

std::optional<QString> MessageBoxPrompt::input(const InputRequest& request)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.title, fromCrLf(request.prompt),
                              QLineEdit::Normal, request.defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace zerin
