/*
 * Drives the real Qt dialogs that MessageBoxPrompt opens and checks both what they show and what
 * the prompt returns. Because message() and input() block until their dialog closes, each test
 * first arms whenModalOpens. That helper's timer fires inside the dialog's own event loop, finds
 * the active modal widget, and runs a callback that inspects the dialog and then clicks, accepts
 * or rejects it so that the blocking call can return. buttonsOf and inputDialog let those
 * callbacks compare button sets independently of layout, and fail cleanly when the wrong kind of
 * dialog appears.
 */
#include "MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zerin;

namespace {

// Runs `act` on the modal dialog as soon as it is open.
void whenModalOpens(std::function<void(QWidget*)> act)
{
    // The timer has no parent, and it must be started before the blocking call because control
    // only returns to the test after the dialog closes.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopping before act runs keeps a later timeout from running act a second time.
            // deleteLater defers the deletion until control is back in the event loop, so the
            // lambda the timer owns can finish first.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

// The input dialog that opened, or nothing (and a closed window) for any other.
QInputDialog* inputDialog(QWidget* modal)
{
    // On a wrong dialog type, closing it lets the blocking prompt call return, so the test records
    // a failure instead of hanging.
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    if (!dialog) {
        ADD_FAILURE() << "not an input dialog";
        modal->close();
    }
    return dialog;
}

// Names are sorted so the expected string does not depend on the order the style lays buttons out
// in; YesNoCancel gives "Cancel,No,Yes". Any other standard button appears as "?".
QString buttonsOf(const QMessageBox& box)
{
    QStringList names;
    for (QAbstractButton* b : box.buttons()) {
        switch (box.standardButton(b)) {
        case QMessageBox::Ok:
            names << "Ok";
            break;
        case QMessageBox::Cancel:
            names << "Cancel";
            break;
        case QMessageBox::Yes:
            names << "Yes";
            break;
        case QMessageBox::No:
            names << "No";
            break;
        case QMessageBox::Abort:
            names << "Abort";
            break;
        case QMessageBox::Retry:
            names << "Retry";
            break;
        case QMessageBox::Ignore:
            names << "Ignore";
            break;
        default:
            names << "?";
            break;
        }
    }
    names.sort();
    return names.join(u',');
}

} // namespace

// defaultButton is the 1-based position in the button set. OKCancel with 2 selects Cancel, YesNo
// with 1 selects Yes, AbortRetryIgnore with 2 selects Retry, and Exclamation maps to the Warning
// icon.
TEST(MessageBoxPrompt, ShowsTheRequestAndReturnsTheButtonClicked)
{
    struct Case
    {
        MsgButtons buttons;
        MsgIcon icon;
        int defaultButton;
        QMessageBox::Icon expectedIcon;
        const char* expectedButtons;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::StandardButton click; // NoButton: press Escape
        MsgResult expected;
    };
    const std::vector<Case> cases = {
        {MsgButtons::OK, MsgIcon::None, 1, QMessageBox::NoIcon, "Ok", QMessageBox::Ok,
         QMessageBox::Ok, MsgResult::OK},
        {MsgButtons::OKCancel, MsgIcon::Critical, 2, QMessageBox::Critical, "Cancel,Ok",
         QMessageBox::Cancel, QMessageBox::Ok, MsgResult::OK},
        {MsgButtons::YesNo, MsgIcon::Question, 2, QMessageBox::Question, "No,Yes", QMessageBox::No,
         QMessageBox::Yes, MsgResult::Yes},
        {MsgButtons::YesNo, MsgIcon::Question, 1, QMessageBox::Question, "No,Yes", QMessageBox::Yes,
         QMessageBox::No, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgIcon::Exclamation, 3, QMessageBox::Warning, "Cancel,No,Yes",
         QMessageBox::Cancel, QMessageBox::NoButton, MsgResult::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgIcon::Information, 2, QMessageBox::Information,
         "Abort,Ignore,Retry", QMessageBox::Retry, QMessageBox::Ignore, MsgResult::Ignore},
        {MsgButtons::RetryCancel, MsgIcon::Critical, 1, QMessageBox::Critical, "Cancel,Retry",
         QMessageBox::Retry, QMessageBox::Retry, MsgResult::Retry},
    };
    MessageBoxPrompt prompt;
    for (const auto& c : cases) {
        bool seen = false;
        // The callback runs inside prompt.message, so it can safely capture c and seen by
        // reference. seen proves that a message box really opened.
        whenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                ADD_FAILURE() << "not a message box";
                modal->close();
                return;
            }
            seen = true;
            EXPECT_EQ(box->text(), QStringLiteral("Soll die Datei überschrieben werden?"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Zerin"));
            EXPECT_EQ(box->icon(), c.expectedIcon);
            EXPECT_EQ(buttonsOf(*box), QString::fromLatin1(c.expectedButtons));
            EXPECT_EQ(box->standardButton(box->defaultButton()), c.expectedDefault);
            // Escape on the YesNoCancel box checks that dismissing it without a click yields
            // Cancel.
            if (c.click == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.click)->click();
        });
        MsgRequest request;
        request.text = QStringLiteral("Soll die Datei überschrieben werden?");
        request.title = QStringLiteral("Zerin");
        request.icon = c.icon;
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        EXPECT_EQ(prompt.message(request), c.expected) << c.expectedButtons;
        EXPECT_TRUE(seen) << c.expectedButtons;
    }
}

// Three dialogs test three outcomes: an accepted text, a reject that gives nullopt, and an
// accepted empty field that gives an empty string rather than nullopt.
TEST(MessageBoxPrompt, InputBoxGivesTheTextOrNothing)
{
    MessageBoxPrompt prompt;
    InputRequest request;
    request.prompt = QStringLiteral("Neuer Name:");
    request.title = QStringLiteral("Umbenennen");
    request.defaultText = QStringLiteral("Alt");

    whenModalOpens([](QWidget* modal) {
        auto* dialog = inputDialog(modal);
        if (!dialog)
            return;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Umbenennen"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Neuer Name:"));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("Alt"));
        dialog->setTextValue(QStringLiteral("Neu"));
        dialog->accept();
    });
    EXPECT_EQ(prompt.input(request), std::optional<QString>(QStringLiteral("Neu")));

    whenModalOpens([](QWidget* modal) {
        auto* dialog = inputDialog(modal);
        if (!dialog)
            return;
        dialog->reject();
    });
    EXPECT_EQ(prompt.input(request), std::nullopt);

    // Accepted empty is an empty text, not a cancel.
    whenModalOpens([](QWidget* modal) {
        auto* dialog = inputDialog(modal);
        if (!dialog)
            return;
        dialog->setTextValue(QString());
        dialog->accept();
    });
    EXPECT_EQ(prompt.input(request), std::optional<QString>(QString()));
}

// The program's input boxes show their whole titles: each box is as wide as
// its title in bold type (as window managers draw titles) and the buttons and
// icon a title bar holds beside it.
TEST(MessageBoxPrompt, InputBoxIsWideEnoughForItsTitle)
{
    // For each title, the callback measures the open dialog before rejecting it, and the results
    // are checked after input returns.
    MessageBoxPrompt prompt;
    for (const char* title :
         {"Datei speichern unter ...", "Speichern Analyse", "Datei umbenennen", "Zerin"}) {
        InputRequest request;
        request.prompt = QStringLiteral("Name der Datei");
        request.title = QString::fromUtf8(title);
        int width = 0;
        int needed = 0;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = inputDialog(modal);
            if (!dialog)
                return;
            width = dialog->width();
            QFont bold = dialog->font();
            bold.setBold(true);
            // Four title-bar heights serve as the allowance for the buttons and icon beside the
            // bold title's own advance.
            const int titleBarButtons =
                4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
            needed = QFontMetrics(bold).horizontalAdvance(request.title) + titleBarButtons;
            dialog->reject();
        });
        prompt.input(request);
        // A needed width above zero shows that the callback actually ran, so the width comparison
        // after it is meaningful.
        EXPECT_GT(needed, 0) << title;
        EXPECT_GE(width, needed) << title;
    }
}
