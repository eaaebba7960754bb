#include "MessageBoxPrompt.h"

#include "TextUtil.h"
#include "TitleWidth.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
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

// A message box sizes itself as it shows, giving its title only the room a
// title bar of its own would need: it is widened for its title as a window
// manager writes it, and centred again. It keeps that size while it is shown:
// its own sizing on a later layout request (one follows when the window
// system reports a size the box passed through on its way) would narrow it
// again, and each change would reach the window manager as one more request.
class TitledMessageBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && m_widened && isVisible())
            return QDialog::event(event);
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::Show && !event->spontaneous())
            widen();
        return handled;
    }

private:
    void widen()
    {
        const int before = width();
        widenForTitle(this);
        m_widened = width() != before;
        if (!m_widened)
            return;
        // A wider box may need fewer lines for its text.
        if (layout() && layout()->hasHeightForWidth())
            setFixedHeight(layout()->totalHeightForWidth(width()));
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        if (!testAttribute(Qt::WA_Moved))
            adjustPosition(parentWidget());
    }

    bool m_widened = false;
};

} // namespace

MsgResult MessageBoxPrompt::message(const MsgRequest& request)
{
    // The program writes line ends as CR LF; the box wants "\n".
    TitledMessageBox box(iconOf(request.icon), request.title, fromCrLf(request.text),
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
