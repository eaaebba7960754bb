#include "MessageBoxPrompt.h"

#include "TextUtil.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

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

// The width a window needs to show `title` whole in a window manager's
// title bar.
int titleFittingWidth(const QWidget* window, const QString& title)
{
    // Window managers draw titles in a font of their own, most of them bold
    // and larger than a dialog's: measured in the larger of the dialog's font
    // and the platform's title font (where the desktop names none, Qt offers
    // the system's default font at 12 pt), both bold. Beside the title the bar
    // holds the window's icon and up to three buttons, each about as wide as
    // the bar is high, and a title centred on the bar keeps the room of the
    // wider side on both sides.
    QFont dialogFont = window->font();
    dialogFont.setBold(true);
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics dialogMetrics(dialogFont);
    const QFontMetrics titleMetrics(titleFont);
    const int text =
        std::max(dialogMetrics.horizontalAdvance(title), titleMetrics.horizontalAdvance(title));
    const int bar =
        std::max({window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                  dialogMetrics.height(), titleMetrics.height()});
    return text + 2 * 3 * bar;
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
    QInputDialog box(QApplication::activeWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(request.title);
    box.setLabelText(fromCrLf(request.prompt));
    box.setTextValue(request.defaultText);
    // The box takes its width from its prompt and field alone, and the title
    // bar would cut its title: the field is made wide enough for it.
    box.minimumSizeHint(); // lays the box out
    auto* field = box.findChild<QLineEdit*>();
    if (field && box.layout()) {
        const QMargins margins = box.layout()->contentsMargins();
        field->setMinimumWidth(titleFittingWidth(&box, request.title) - margins.left() -
                               margins.right());
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

} // namespace zerin
