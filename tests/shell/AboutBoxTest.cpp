/*
 * Checks the about dialog: what construction sets up (registry entry, a fixed size, no close or
 * min/max buttons, label and button texts), how a version string becomes its shown text, that OK
 * and Escape end its modal loop, the message shown when no system information tool is found, and
 * the link's hover underline. The underline test sends an Enter event itself but no Leave event,
 * so removing the underline depends on the dialog's own periodic check of the pointer position.
 */
#include "frmAbout.h"

#include "ScriptedPrompt.h"
#include "WindowRegistry.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

TEST(AboutBox, ShowsTheProgramTheMakerAndTheNotice)
{
    frmAbout about;
    EXPECT_EQ(about.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Info"));
    EXPECT_TRUE(WindowRegistry::instance().contains(&about));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(about.minimumSize(), about.maximumSize()); // a fixed border

    // A missing label yields "<missing>" rather than a null dereference, so an absent child fails
    // the comparison with readable output instead of crashing the test.
    auto text = [&about](const char* name) {
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("lblTitle"), QStringLiteral("Zerin"));
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 1.0.0")); // the project's version
    EXPECT_TRUE(text("lblTelefon1").startsWith(QStringLiteral("Telefon: ")));
    EXPECT_TRUE(text("lblTelefon2").startsWith(QStringLiteral("Telefon: ")));
    EXPECT_TRUE(text("lblTelefax").startsWith(QStringLiteral("Telefax: ")));
    EXPECT_TRUE(text("lblEMail").startsWith(QStringLiteral("E-Mail: ")));
    EXPECT_EQ(text("lblHyperlink"), frmAbout::webAddress());
    EXPECT_NE(text("lblDisclaimer"), QStringLiteral("Warnung")); // set at load
    EXPECT_NE(about.findChild<QGroupBox*>(QStringLiteral("fraAbout")), nullptr);
    // The frame's labels lie inside it.
    EXPECT_EQ(
        about.findChild<QLabel*>(QStringLiteral("lblHyperlink"))->parentWidget()->objectName(),
        QStringLiteral("fraAbout"));
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
              QStringLiteral("&Systeminfo..."));
}

TEST(AboutBox, ShowsEachVersionNumberAsAPlainDecimalNumber)
{
    struct Case
    {
        const char* version;
        const char* shown;
    };
    // Each dotted part is read as a plain decimal with leading zeros dropped, e.g. "2.03.0010"
    // gives 2, 3 and 10; an octal reading would turn "0010" into 8 and reject "08". Only the first
    // three parts are shown.
    const Case cases[] = {
        {"2.03.0004", "Version 2.3.4"}, {"2.03.0010", "Version 2.3.10"}, // not octal
        {"1.08.0", "Version 1.8.0"}, // no valid octal literal either
        {"1.0.0", "Version 1.0.0"},     {"10.20.300", "Version 10.20.300"},
        {"4.5.6.7", "Version 4.5.6"}, // a fourth number is not shown
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmAbout::versionTextFor(QString::fromLatin1(c.version)),
                  QString::fromLatin1(c.shown))
            << c.version;
}

TEST(AboutBox, OkAndEscCloseIt)
{
    for (bool useEsc : {false, true}) {
        frmAbout about;
        // The zero-delay timer fires only after exec() has started its event loop, so the click or
        // key reaches the running dialog and exec() returns instead of blocking the test.
        QTimer::singleShot(0, &about, [&about, useEsc] {
            if (useEsc)
                QTest::keyClick(&about, Qt::Key_Escape);
            else
                about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        about.exec();
        EXPECT_FALSE(about.isVisible()) << useEsc;
    }
}

TEST(AboutBox, SaysWhenNoSystemInformationToolIsThere)
{
    // The prompt is created before the dialog so the message box is recorded instead of shown;
    // exactly one recorded message is required.
    zerin::test::ScriptedPrompt prompt;
    frmAbout about;
    about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
}

TEST(AboutBox, TheLinkIsUnderlinedWhileThePointerIsOverIt)
{
    frmAbout about;
    about.show();
    auto* link = about.findChild<QLabel*>(QStringLiteral("lblHyperlink"));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link->font().underline());

    // The pointer is placed on the link before the Enter event, so the dialog's periodic position
    // check agrees with the event and keeps the underline through the 250 ms wait.
    QCursor::setPos(link->mapToGlobal(link->rect().center()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_TRUE(about.linkHovered());
    EXPECT_TRUE(link->font().underline());
    QTest::qWait(250);
    EXPECT_TRUE(link->font().underline()); // still over it

    // Point (2, 2) of the dialog lies outside the link. No Leave event is sent, so only the
    // periodic check can clear the hover; the loop waits at most 250 × 20 ms = 5 s.
    QCursor::setPos(about.mapToGlobal(QPoint(2, 2)));
    // Removed at the next 100 ms look (given more time on a busy machine).
    for (int i = 0; i < 250 && about.linkHovered(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(about.linkHovered());
    EXPECT_FALSE(link->font().underline());
}

} // namespace
