// Every window and dialog as a new user first meets it, on a 1280 x 1024 screen
// at 96 dpi with the program's fonts: opened from the real main window (a
// child window not maximised), each child window at least the size its design
// gives it and wholly inside the main window's work area, and no text of any
// window cut (labels, buttons, options, check boxes, frame titles, list
// headers and the status-bar panels, also in the states where their texts
// change while the program runs), no control over the edge of its frame.
// With ZERIN_GRAB_DIR set, each window is written there as it was measured.
#include "Database.h"
#include "MainWindowTest.h"
#include "Misfits.h"
#include "ProgramWindows.h"
#include "Twips.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;

namespace {

// The window as it opened, and once more with each other page of each of its
// tab controls shown.
void grab(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isVisibleTo(w))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            w->grab().save(dir + u'/' + name + u'-' + tabs->objectName() + u'-' +
                           QString::number(i) + QStringLiteral(".png"));
        }
        tabs->setCurrentIndex(shown);
    }
}

class WindowFit : public test::MainWindowTest
{
protected:
    // The program's main window opens maximised.
    WindowFit() : MainWindowFixture(test::MainWindowPlacement::asTheProgramOpensIt()) {}

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        QTest::qWait(50);
    }
    void beforeMainWindow() override
    {
        for (const char* sql :
             {"INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('ENERGIE', 128, 13434879)",
              "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'OPTIMALE ENERGIE', "
              "Max(DateiNr) FROM Datei",
              "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname) VALUES (1, 'Müller', "
              "'Anna')"})
            ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(sql))) << sql;
        registerProgramWindows();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Zerin::setPrintLauncher(nullptr);
    }

    // Measures a window as it stands and writes its picture.
    void inspect(const QString& name, QWidget* w)
    {
        seen.insert(WindowRegistry::instance().formName(w).toLower());
        seen.insert(w->objectName().toLower());
        QApplication::processEvents();
        QWidget* shown = frameOf(w);
        grab(shown, name);
        for (const test::Misfit& m : test::misfitsOf(shown))
            ADD_FAILURE() << name.toStdString() << ": " << test::describe(m).toStdString();
    }

    // The child window of a form, once open.
    QWidget* child(const QString& form) const
    {
        return WindowRegistry::instance().windowsOfForm(form).value(0);
    }

    // A child window as the user meets it: at least its design's outer size,
    // wholly inside the work area; measured, then closed.
    void inspectChild(const QString& form, int widthTwips, int heightTwips)
    {
        QWidget* w = child(form);
        ASSERT_TRUE(w) << form.toStdString();
        QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_TRUE(frame) << form.toStdString();
        if (frame->isMaximized()) {
            inspect(form + QStringLiteral("-maximised"), w);
            frame->showNormal();
        }
        QApplication::processEvents();
        EXPECT_GE(frame->width(), twips(w, widthTwips)) << form.toStdString();
        EXPECT_GE(frame->height(), twips(w, heightTwips)) << form.toStdString();
        EXPECT_TRUE(window->mdiArea()->viewport()->rect().contains(frame->geometry()))
            << form.toStdString() << " at " << frame->geometry().x() << "," << frame->geometry().y()
            << " " << frame->width() << "x" << frame->height();
        // At that size every control is in view: a scrolled view over the
        // window's controls scrolls only when the window is made smaller.
        for (const QScrollArea* view : w->findChildren<QScrollArea*>()) {
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible() ||
                         view->verticalScrollBar()->isVisible())
                << form.toStdString() << ": " << view->objectName().toStdString() << " scrolls";
        }
        inspect(form, w);
    }

    void closeChild(const QString& form)
    {
        if (QWidget* w = child(form))
            frameOf(w)->close();
        QApplication::processEvents();
    }

    // Measures the modal dialog of a form once `open` has opened it, runs
    // `inside` while it is open, then closes it.
    void inspectModal(const QString& form, const std::function<void()>& open,
                      const std::function<void(QWidget*)>& inside = {})
    {
        duringModal(form, open, [&](QWidget* dialog) {
            inspect(form, dialog);
            if (inside)
                inside(dialog);
        });
    }

    static void trigger(QWidget* w, const char* action)
    {
        QAction* a = w->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    static void click(QWidget* w, const char* button)
    {
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }

    QSet<QString> seen;
};

TEST_F(WindowFit, EveryWindowAndDialogAtItsOpeningSize)
{
    Zerin* z = window.get();
    inspect(QStringLiteral("Zerin"), z);

    // The child windows, with their design's outer size in twips.
    z->Timer(1);
    inspectChild(QStringLiteral("frmBalanceTimer"), 9360, 6045);
    inspectModal(QStringLiteral("frmBalanceTimerEdit"),
                 [&] { trigger(child(QStringLiteral("frmBalanceTimer")), "new"); });
    closeChild(QStringLiteral("frmBalanceTimer"));

    for (int level = 2; level <= 7; ++level) {
        z->Timer(level);
        inspectChild(QStringLiteral("frmBalanceTimer2"), 9555, 6600);
        if (level == 2) {
            inspectModal(
                QStringLiteral("frmBalanceTimer2Edit"),
                [&] { trigger(child(QStringLiteral("frmBalanceTimer2")), "new"); },
                [&](QWidget* editor) {
                    // Each kind of recurrence shows a frame of its own.
                    for (const char* kind : {"optHaeufigkeit_1", "optHaeufigkeit_2",
                                             "optHaeufigkeit_3", "optHaeufigkeit_0"}) {
                        click(editor, kind);
                        inspect(QStringLiteral("frmBalanceTimer2Edit-") + QString::fromLatin1(kind),
                                editor);
                    }
                    click(editor, "optTaeglich_1");
                    inspectModal(QStringLiteral("frmTage"), [&] { click(editor, "cmdTage"); });
                    inspectModal(QStringLiteral("frmDatumWaehlen"),
                                 [&] { click(editor, "cmdDatePickBalBeginn"); });
                });
        }
        closeChild(QStringLiteral("frmBalanceTimer2"));
    }

    z->Adressen();
    inspectChild(QStringLiteral("frmAdresse"), 8340, 7455);
    // The report preview, as every report of the program shows it.
    inspectModal(QStringLiteral("ReportPreview"),
                 [&] { trigger(child(QStringLiteral("frmAdresse")), "preview"); });
    closeChild(QStringLiteral("frmAdresse"));

    z->Datenaustausch();
    inspectChild(QStringLiteral("frmDatenaustausch"), 10485, 8715);
    closeChild(QStringLiteral("frmDatenaustausch"));

    // The level windows open maximised; restored, they take their own place.
    struct Level
    {
        int level;
        int widthTwips;
        int heightTwips;
    };
    for (const Level& l : {Level{1, 13500, 9000}, Level{2, 14300, 9500}, Level{3, 13800, 9500},
                           Level{4, 14000, 9500}, Level{5, 13800, 9500}, Level{6, 13800, 9500},
                           Level{7, 14300, 9500}}) {
        z->Balancieren(l.level);
        const QString form = QStringLiteral("frmBalance%1").arg(l.level);
        inspectChild(form, l.widthTwips, l.heightTwips);
        QWidget* w = child(form);
        if (l.level == 2) {
            inspectModal(QStringLiteral("frmEdit"), [&] { trigger(w, "edit"); });
            inspectModal(QStringLiteral("frmAusgaenge"), [&] { click(w, "cmdEdit"); });
        }
        if (l.level == 3) {
            inspectModal(
                QStringLiteral("frmBalance3Edit"), [&] { trigger(w, "new"); },
                [&](QWidget* editor) {
                    inspectModal(
                        QStringLiteral("frmFavoritenVerwaltung"),
                        [&] { click(editor, "cmdFavorit1"); },
                        [&](QWidget* manager) {
                            inspectModal(QStringLiteral("frmEditFavorit"),
                                         [&] { trigger(manager, "newFavorit"); });
                        });
                });
        }
        closeChild(form);
    }

    // The modal dialogs of the main window's menus.
    inspectModal(QStringLiteral("frmConfigScrn"), [&] { z->Optionen(); });
    inspectModal(QStringLiteral("frmDatensicherung"), [&] { z->Datensicherung(); });
    inspectModal(QStringLiteral("frmDatenruecksicherung"), [&] { z->Datenruecksicherung(); });
    inspectModal(QStringLiteral("frmAbout"), [&] { z->Info(); });

    // Nothing the registry can open was left out.
    for (const QString& form : WindowRegistry::instance().factoryNames())
        EXPECT_TRUE(seen.contains(form)) << form.toStdString() << " was not looked at";
}

// The texts that change while the program runs, at their widest: the echo of
// the sent stream (ten characters of the enciphered text, digits and capital
// letters A to F) and the take-over's count in status panel 1, and BE 1 while
// the BE 1 timer locks it.
TEST_F(WindowFit, TextsThatChangeWhileTheProgramRuns)
{
    auto* bar = window->findChild<QStatusBar*>(QStringLiteral("StatusBar2"));
    ASSERT_TRUE(bar);
    QStringList panel1;
    for (const QChar c : QStringLiteral("0123456789ABCDEF"))
        panel1 << QString(10, c);
    panel1 << QStringLiteral("Übernahme Datei: 99999") << QStringLiteral("Übernahme Bild: 99999");
    for (const QString& text : std::as_const(panel1)) {
        window->setStatusPanelText(1, text);
        QApplication::processEvents();
        for (const test::Misfit& m : test::misfitsOf(bar))
            ADD_FAILURE() << test::describe(m).toStdString();
    }
    window->setStatusPanelText(1, QStringLiteral("Übernahme Datei: 12"));
    grab(bar, QStringLiteral("StatusBar2-Uebernahme"));
    window->setStatusPanelText(1, QString());

    // A job ahead, so that the timer's poll neither starts nor stops it.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral(
        "INSERT INTO Timer (DateiNr, TimerDatum, TimerSpeed, TimerAnzahl, TimerSendeZeit, "
        "ZeitEinheit, TimerErledigt) SELECT Max(DateiNr), '2099-01-01 12:00:00', 0.167, 2, 0, 0, "
        "'A' FROM Datei")));
    window->Balancieren(1);
    window->Timer(1);
    QApplication::processEvents();
    click(child(QStringLiteral("frmBalanceTimer")), "Command1");
    QApplication::processEvents();
    QWidget* be1 = child(QStringLiteral("frmBalance1"));
    ASSERT_TRUE(be1);
    ASSERT_TRUE(be1->windowTitle().endsWith(QStringLiteral("Timer aktiv")))
        << be1->windowTitle().toStdString() << prompt.texts().join(u'|').toStdString();
    inspectChild(QStringLiteral("frmBalance1"), 13500, 9000);
    click(child(QStringLiteral("frmBalanceTimer")), "Command3");
    QApplication::processEvents();
}

} // namespace
