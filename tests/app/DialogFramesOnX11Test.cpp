// The modal dialogs as a window manager meets them, on Qt's X11 platform with
// an X server and openbox of the test's own: every dialog without minimise and
// maximise buttons asks for neither in its Motif functions and decorations,
// and one that the window manager minimises or maximises anyway (openbox
// offers minimise on every dialog and takes the whole program down with it)
// comes straight back, with the main window. Every dialog, message box and
// input box is wide enough for its title as the window manager draws it.
#include "Database.h"
#include "MainWindowTest.h"
#include "MessageBoxPrompt.h"
#include "ProgramWindows.h"
#include "TextInk.h"
#include "X11Windows.h"
#include "Zerin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace zerin;
namespace x11 = zerin::test::x11;

namespace {

class DialogFramesOnX11 : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        ASSERT_TRUE(test::addFileObjectEnergie());
        registerProgramWindows();
    }
    void SetUp() override
    {
        ASSERT_TRUE(x11::connection()) << "not on the X11 platform";
        ASSERT_TRUE(x11::waitForWindowManager(kGenerous))
            << "no window manager (is openbox installed?)";
        MainWindowFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return x11::wmState(window.get()) == x11::kNormalState; },
                                    kGenerous));
    }

    // The window manager minimises or maximises the dialog (and with it,
    // whatever else it takes down) and the program gives all back: the
    // dialog and the main window shown normally again.
    void expectGivenBack(QWidget* dialog, Qt::WindowState state, const char* what)
    {
        if (state == Qt::WindowMinimized)
            x11::minimise(dialog);
        else
            x11::maximise(dialog);
        const std::string name = dialog->objectName().toStdString() + " " + what;
        ASSERT_TRUE(x11::waitForWindowManagerToCatchUp(kGenerous)) << name;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return x11::wmState(dialog) == x11::kNormalState &&
                       x11::wmState(window.get()) == x11::kNormalState &&
                       dialog->windowState() == Qt::WindowNoState && !window->isMinimized();
            },
            kGenerous))
            << name << ": left" << (x11::wmState(dialog) == x11::kIconicState ? " iconic" : "")
            << " in the state " << int(dialog->windowState()) << ", the main window in "
            << int(window->windowState());
    }

    // A dialog without minimise and maximise buttons, once the window manager
    // manages it.
    void check(QWidget* dialog)
    {
        const std::string name = dialog->objectName().toStdString();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return x11::wmState(dialog) == x11::kNormalState; }, kGenerous))
            << name;
        const Qt::WindowFlags flags = dialog->windowFlags();
        ASSERT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name;

        using H = x11::MotifHints;
        const H hints = x11::motifHints(dialog);
        EXPECT_TRUE(hints.fields & H::kFunctionsField) << name << " asks for no functions";
        EXPECT_FALSE(hints.functions &
                     (H::kFunctionAll | H::kFunctionMinimize | H::kFunctionMaximize))
            << name << " functions " << hints.functions;
        if (hints.fields & H::kDecorationsField) {
            EXPECT_FALSE(hints.decorations &
                         (H::kDecorationAll | H::kDecorationMinimize | H::kDecorationMaximize))
                << name << " decorations " << hints.decorations;
        }

        // What the window manager offers regardless.
        if (x11::allows(dialog, "_NET_WM_ACTION_MINIMIZE"))
            expectGivenBack(dialog, Qt::WindowMinimized, "minimised");
        if (x11::allows(dialog, "_NET_WM_ACTION_MAXIMIZE_VERT"))
            expectGivenBack(dialog, Qt::WindowMaximized, "maximised");
    }

    // Checks the modal dialog of a form once `open` has opened it, runs
    // `inside` while it is open, then closes it.
    void checkModal(const QString& form, const std::function<void()>& open,
                    const std::function<void(QWidget*)>& inside = {})
    {
        duringModal(form, open, [&](QWidget* dialog) {
            check(dialog);
            if (inside)
                inside(dialog);
        });
    }

    static QWidget* childOf(const QString& form)
    {
        return WindowRegistry::instance().windowsOfForm(form).value(0);
    }
    static void trigger(QWidget* w, const char* action)
    {
        QAction* a = w ? w->findChild<QAction*>(QString::fromLatin1(action)) : nullptr;
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    static void click(QWidget* w, const char* button)
    {
        auto* b = w ? w->findChild<QAbstractButton*>(QString::fromLatin1(button)) : nullptr;
        ASSERT_TRUE(b) << button;
        b->click();
    }

    // The window manager's title of a window as the screen shows it: how wide
    // its ink is, and the ground it is written on, whose colours tell the
    // title of the active window from the others'. Width -1 when there is none.
    struct TitleLook
    {
        int width = -1;
        QRgb ground = 0;
    };

    static QImage titleShot(const QWidget* w)
    {
        const QRect label = x11::titleLabel(w);
        if (label.isEmpty())
            return {};
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, label.x(), label.y(), label.width(), label.height())
            .toImage();
    }

    // The colour of a title's ground in its top row, above the letters.
    static QRgb topGround(const QImage& title) { return test::rowGrounds(title).front(); }

    // The title of `w` as the window manager draws it on the active window,
    // once it holds still: the window stands on the screen at the size the
    // program gave it, and two looks a while apart show the same written
    // title, on the ground `ground` where one is given. A title drawn inactive
    // is written in other colours, and its ink may measure a pixel wider or
    // narrower.
    TitleLook titleLook(const QWidget* w, std::optional<QRgb> ground = {})
    {
        TitleLook look;
        if (!QTest::qWaitFor(
                [&] { return x11::wmState(w) == x11::kNormalState && x11::isActive(w); },
                kGenerous))
            return look;
        const QDeadlineTimer deadline(kGenerous);
        QImage before = titleShot(w);
        while (!deadline.hasExpired()) {
            QTest::qWait(50);
            const QImage now = titleShot(w);
            const bool settled = !now.isNull() && now == before && x11::isActive(w) &&
                                 x11::onScreen(x11::windowOf(w)).size() == w->size();
            before = now;
            const int ink = settled ? test::inkColumns(now).width() : 0;
            if (ink == 0 || (ground && topGround(now) != *ground))
                continue;
            look.width = ink;
            look.ground = topGround(now);
            return look;
        }
        return look;
    }

    // Opens every modal dialog of the program in turn, and message and input
    // boxes of the real prompt service (one with the serial line's error
    // question for its title), and runs `visit` on each while it is open.
    void forEachModalDialog(const std::function<void(QWidget*)>& visit)
    {
        Zerin* z = window.get();
        const auto openModal = [&](const QString& form, const std::function<void()>& open,
                                   const std::function<void(QWidget*)>& inside = {}) {
            duringModal(form, open, [&](QWidget* dialog) {
                seen.insert(dialog->objectName());
                visit(dialog);
                if (inside)
                    inside(dialog);
            });
        };
        openModal(QStringLiteral("frmAbout"), [&] { z->Info(); });
        openModal(QStringLiteral("frmConfigScrn"), [&] { z->Optionen(); });
        openModal(QStringLiteral("frmDatensicherung"), [&] { z->Datensicherung(); });
        openModal(QStringLiteral("frmDatenruecksicherung"), [&] { z->Datenruecksicherung(); });

        z->Timer(1);
        openModal(QStringLiteral("frmBalanceTimerEdit"),
                  [&] { trigger(childOf(QStringLiteral("frmBalanceTimer")), "new"); });

        z->Timer(2);
        openModal(
            QStringLiteral("frmBalanceTimer2Edit"),
            [&] { trigger(childOf(QStringLiteral("frmBalanceTimer2")), "new"); },
            [&](QWidget* editor) {
                click(editor, "optTaeglich_1");
                openModal(QStringLiteral("frmTage"), [&] { click(editor, "cmdTage"); });
                openModal(QStringLiteral("frmDatumWaehlen"),
                          [&] { click(editor, "cmdDatePickBalBeginn"); });
            });

        z->Balancieren(2);
        QWidget* be2 = childOf(QStringLiteral("frmBalance2"));
        openModal(QStringLiteral("frmEdit"), [&] { trigger(be2, "edit"); });
        openModal(QStringLiteral("frmAusgaenge"), [&] { click(be2, "cmdEdit"); });

        z->Balancieren(3);
        openModal(
            QStringLiteral("frmBalance3Edit"),
            [&] { trigger(childOf(QStringLiteral("frmBalance3")), "new"); },
            [&](QWidget* editor) {
                openModal(
                    QStringLiteral("frmFavoritenVerwaltung"), [&] { click(editor, "cmdFavorit1"); },
                    [&](QWidget* manager) {
                        openModal(QStringLiteral("frmEditFavorit"),
                                  [&] { trigger(manager, "newFavorit"); });
                    });
            });

        // The message boxes and input boxes of the real prompt service.
        MessageBoxPrompt boxes;
        const auto openBox = [&](const char* className, const std::function<void()>& show) {
            bool shown = false;
            test::whenModalMatches(
                window.get(), [className](QWidget* w) { return w->inherits(className); },
                [&](QWidget* box) {
                    shown = true;
                    box->setObjectName(QString::fromLatin1(className));
                    seen.insert(box->objectName());
                    visit(box);
                    box->close();
                },
                className, kGenerous);
            show();
            EXPECT_TRUE(shown) << className;
        };
        openBox("QMessageBox", [&] {
            boxes.message(
                {QStringLiteral("Daten wurden nicht gespeichert!"), QStringLiteral("Zerin")});
        });
        openBox("QMessageBox", [&] {
            boxes.message({QStringLiteral("DSR-Zeitüberschreitung"),
                           QStringLiteral(
                               "Klicken Sie auf 'Abbrechen' zum Beenden oder 'OK' zum Ignorieren."),
                           MsgIcon::None, MsgButtons::OKCancel});
        });
        openBox("QInputDialog", [&] {
            boxes.input({QStringLiteral("Name der Datei"),
                         QStringLiteral("Datei speichern unter ..."),
                         {}});
        });
    }

    // Each dialog the walk opens was met.
    void expectEveryDialogSeen()
    {
        for (const char* form :
             {"frmAbout", "frmConfigScrn", "frmAusgaenge", "frmDatumWaehlen", "frmTage",
              "frmBalance3Edit", "frmFavoritenVerwaltung", "frmEditFavorit", "frmBalanceTimerEdit",
              "frmBalanceTimer2Edit", "frmDatensicherung", "frmDatenruecksicherung", "frmEdit",
              "QMessageBox", "QInputDialog"})
            EXPECT_TRUE(seen.contains(QString::fromLatin1(form))) << form << " was not looked at";
    }

    QSet<QString> seen;
};

TEST_F(DialogFramesOnX11, EveryModalDialogKeepsOutOfMinimisedAndMaximised)
{
    forEachModalDialog([&](QWidget* dialog) { check(dialog); });
    expectEveryDialogSeen();
}

// Each title as the window manager writes it on the dialog, against the same
// title on a window with room to spare, both drawn as the active window's.
TEST_F(DialogFramesOnX11, EveryDialogShowsItsWholeTitleUnderTheWindowManager)
{
    struct Shown
    {
        std::string name;
        QString title;
        TitleLook look;
    };
    std::vector<Shown> shown;
    forEachModalDialog([&](QWidget* dialog) {
        shown.push_back(
            {dialog->objectName().toStdString(), dialog->windowTitle(), titleLook(dialog)});
    });
    expectEveryDialogSeen();
    for (const Shown& s : shown) {
        const std::string what = s.name + " \"" + s.title.toStdString() + "\"";
        if (s.look.width <= 0) {
            ADD_FAILURE() << what << ": no title seen";
            continue;
        }
        QDialog roomy(window.get());
        roomy.setWindowTitle(s.title);
        roomy.resize(1200, 100);
        roomy.show();
        roomy.activateWindow();
        const TitleLook whole = titleLook(&roomy, s.look.ground);
        roomy.close();
        EXPECT_GT(whole.width, 0) << what;
        EXPECT_GE(s.look.width, whole.width) << what;
    }
}

// BE 2 > Neue Datei > Speichern unter: the input box "Datei speichern unter
// ..." under a window manager that draws titles larger than the dialog's own
// bold type (the tests' openbox: 11 pt bold, the title centred between the
// window's icon and three buttons). The window manager writes the whole
// title, as wide as in a window with room to spare.
TEST_F(DialogFramesOnX11, AnInputBoxShowsItsWholeTitleUnderTheWindowManager)
{
    const QString title = QStringLiteral("Datei speichern unter ...");
    QDialog roomy(window.get());
    roomy.setWindowTitle(title);
    roomy.resize(900, 100);
    roomy.show();
    roomy.activateWindow();
    const TitleLook whole = titleLook(&roomy);
    roomy.close();
    ASSERT_GT(whole.width, 0);

    PromptService* const scripted = &zerin::prompt();
    MessageBoxPrompt boxes;
    TitleLook shown;
    window->Balancieren(2);
    checkModal(
        QStringLiteral("frmEdit"), [&] { trigger(childOf(QStringLiteral("frmBalance2")), "new"); },
        [&](QWidget* editor) {
            test::whenModalMatches(
                window.get(), [](QWidget* w) { return w->inherits("QInputDialog"); },
                [&](QWidget* box) {
                    EXPECT_EQ(box->windowTitle(), title);
                    shown = titleLook(box, whole.ground);
                    // The note that no name was given goes to the script.
                    setPromptService(scripted);
                    box->close();
                },
                "input box", kGenerous);
            setPromptService(&boxes);
            trigger(editor, "saveas");
            setPromptService(scripted);
        });
    EXPECT_GE(shown.width, whole.width);
}

} // namespace
