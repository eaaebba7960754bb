// The recurring timer lists as a user meets them, through the real main
// window: "Timer BE 2", "Timer BE 3" and "Timer BE 5" opened from its menu
// over a database with entries of every rule; the texts read, an icon turning
// green at its due second and yellow after its run, finished entries deleted,
// the list sorted, previewed and printed. With ZERIN_GRAB_DIR set, pictures of
// the three windows and of the report's pages are written there.
#include "../model/BerlinTime.h"
#include "Clock.h"
#include "Database.h"
#include "MainWindowTest.h"
#include "RecurringFixture.h"
#include "RecurringTimerWindows.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "TimerListFill.h"
#include "VbTimer.h"
#include "WindowRegistry.h"
#include "Zerin.h"
#include "frmBalanceTimer2.h"
#include "rptTimerBE2.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using namespace zerin::test;

namespace {

// Tuesday, 5 March 2024, 07:59:00: the once-entries of the fixture are due a
// minute later.
const QDateTime kNow(QDate(2024, 3, 5), QTime(7, 59, 0));

// Entries of every rule for one level, keyed from `first` on; the objects are
// file objects (level 3: picture objects) given by number.
void addEveryRule(qint32 level, qint32 first, qint32 objectA, qint32 objectB)
{
    const QString both = sqlText(QString::number(objectA) + "\r\n" + QString::number(objectB));
    const QString one = sqlText(QString::number(objectA));
    qint32 id = first;
    // Daily every 2 days, once at 08:00:00 for 60 seconds: due at 08:00:01.
    addEntry(level, id++,
             {{"DateiNrListe", both},
              {"TaeglichTageAlle", "2"},
              {"HaeufigkeitProTag", "0"},
              {"HaeufigkeitProTagEinmal", "'1899-12-30 08:00:00'"},
              {"GesamtZeit", "60"},
              {"AnfangDatum", "'2024-03-01 06:00:00'"},
              {"TextAdressenFeld", "'Anna Berg\r\nCarl Dorn\r\n'"}});
    // Daily on single days, every 30 minutes from 08:00 to 20:00 for 5 minutes.
    addEntry(level, id++,
             {{"DateiNrListe", one},
              {"Taeglich", "1"},
              {"TaeglichTageEinzel", "'1, 5, 15-20'"},
              {"HaeufigkeitProTag", "1"},
              {"HaeufigkeitProTagJede", "30"},
              {"HaeufigkeitProTagEinheit", "0"},
              {"HaeufigkeitProTagStart", "'1899-12-30 08:00:00'"},
              {"HaeufigkeitProTagEnde", "'1899-12-30 20:00:00'"},
              {"GesamtZeit", "5"},
              {"ZeitEinheit", "1"},
              {"AnfangDatum", "'2024-01-02 09:00:00'"},
              {"BildAdressenFeld", "'/bilder/sonne.jpg\r\n'"}});
    // Weekly every 2 weeks on Monday and Friday, the whole day.
    addEntry(level, id++,
             {{"DateiNrListe", one},
              {"Haeufigkeit", "1"},
              {"WoechentlichWochenAlle", "2"},
              {"WoechentlichWochenMo", "1"},
              {"WoechentlichWochenFr", "1"},
              {"AnfangDatum", "'2024-01-03 10:00:00'"}});
    // Monthly on day 15 every 2 months, once at 12:00:00 for 1 hour.
    addEntry(level, id++,
             {{"DateiNrListe", one},
              {"Haeufigkeit", "2"},
              {"Monatlich", "0"},
              {"MonatlichTageAlle", "15"},
              {"MonatlichMonateAlle", "2"},
              {"HaeufigkeitProTag", "0"},
              {"HaeufigkeitProTagEinmal", "'1899-12-30 12:00:00'"},
              {"GesamtZeit", "1"},
              {"ZeitEinheit", "2"},
              {"AnfangDatum", "'2024-01-04 00:00:00'"},
              {"Enddatum", "0"},
              {"EndeDatum", "'2025-12-31 23:59:59'"}});
    // Monthly on the last Friday.
    addEntry(level, id++,
             {{"DateiNrListe", one},
              {"Haeufigkeit", "2"},
              {"Monatlich", "1"},
              {"MonatlichTageAm", "4"},
              {"MonatlichTageAmTage", "5"},
              {"MonatlichTageAmMonateAlle", "1"},
              {"AnfangDatum", "'2024-01-05 00:00:00'"}});
    // Yearly on 24 December.
    addEntry(level, id++,
             {{"DateiNrListe", one},
              {"Haeufigkeit", "3"},
              {"JaehrlichTageAlle", "24"},
              {"JaehrlichMonateAlle", "12"},
              {"JaehrlichJahreAlle", "1"},
              {"AnfangDatum", "'2024-01-06 00:00:00'"}});
    // Ended on 1 March.
    addEntry(level, id++,
             {{"DateiNrListe", one},
              {"AnfangDatum", "'2024-01-07 00:00:00'"},
              {"Enddatum", "0"},
              {"EndeDatum", "'2024-03-01 00:00:00'"}});
}

class TimerListEndToEnd : public MainWindowTest
{
protected:
    TimerListEndToEnd() : MainWindowFixture(MainWindowPlacement::ofSize(1400, 900)) {}

    void SetUp() override
    {
        setClock(&clock);
        clock.set(kNow);
        MainWindowFixture::SetUp();
    }
    void beforeMainWindow() override
    {
        registerRecurringTimerWindows();

        const qint32 energie = addDatei(QStringLiteral("ENERGIE"));
        const qint32 wasser = addDatei(QStringLiteral("WASSER"));
        const qint32 licht = addDatei(QStringLiteral("LICHT"), true);
        const qint32 ruhe = addDatei(QStringLiteral("RUHE"), true);
        const qint32 see = addBild(QStringLiteral("SEE"));
        const qint32 wald = addBild(QStringLiteral("WALD"));
        addEveryRule(2, 1, energie, wasser);
        addEveryRule(3, 1, see, wald);
        addEveryRule(5, 101, licht, ruhe);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        setClock(nullptr);
    }

    frmBalanceTimer2* openFromMenu(int level)
    {
        chooseMenu(QStringLiteral("Timer%1").arg(level));
        const QList<QWidget*> found =
            WindowRegistry::instance().windowsWithCaption(QStringLiteral("Timer BE %1").arg(level));
        EXPECT_EQ(found.size(), 1);
        return found.isEmpty() ? nullptr : qobject_cast<frmBalanceTimer2*>(found.first());
    }
    // Closes the next modal dialog (preview or print dialog) once it shows;
    // gives its object name through `seen`.
    void closeNextModal(QString* seen)
    {
        auto* poll = new QTimer(window.get());
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, seen] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            *seen = modal->metaObject()->className();
            modal->reject();
        });
        poll->start();
    }

    FakeClock clock;
};

TEST_F(TimerListEndToEnd, ReadSortWatchDeletePreviewAndPrintFromTheMainWindow)
{
    frmBalanceTimer2* two = openFromMenu(2);
    frmBalanceTimer2* three = openFromMenu(3);
    frmBalanceTimer2* five = openFromMenu(5);
    ASSERT_TRUE(two && three && five);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(two->parentWidget()));

    QTreeWidget* list2 = two->lvwTimerListe();
    ASSERT_EQ(list2->topLevelItemCount(), 7);
    const QStringList first{"ENERGIE, WASSER",
                            "01.03.2024 06:00:00",
                            "Endlos",
                            "Täglich, Alle 2 Tag(e)",
                            "Einmalig um 08:00:00",
                            "60 Sekunden",
                            "Anna Berg, Carl Dorn",
                            ""};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(timerRow(list2, "1K")->text(c), first[c]) << "column " << c + 1;
    EXPECT_EQ(timerRow(list2, "2K")->text(3), QStringLiteral("Täglich, Einzelne Tage 1, 5, 15-20"));
    EXPECT_EQ(timerRow(list2, "2K")->text(4),
              QStringLiteral("Alle 30 Minute(n), von 08:00:00 bis 20:00:00"));
    EXPECT_EQ(timerRow(list2, "3K")->text(3),
              QStringLiteral("Wöchentlich, Alle 2 Woche(n),  Mo Fr"));
    EXPECT_EQ(timerRow(list2, "4K")->text(2), QStringLiteral("31.12.2025 23:59:59"));
    EXPECT_EQ(timerRow(list2, "4K")->text(5), QStringLiteral("1 Stunden"));
    EXPECT_EQ(timerRow(list2, "5K")->text(3),
              QStringLiteral("Monatlich, Alle 1 Monat(e), am letzten Freitag "));
    EXPECT_EQ(timerRow(list2, "6K")->text(3),
              QStringLiteral("Jährlich, Am 24 Tag, Im 12 Monat, Alle 1 Jahr(e), "));
    EXPECT_EQ(timerRow(three->lvwTimerListe(), "1K")->text(0), QStringLiteral("SEE, WALD"));
    EXPECT_EQ(timerRow(five->lvwTimerListe(), "101K")->text(0), QStringLiteral("LICHT, RUHE"));
    EXPECT_EQ(timerStatus(list2, "7K"), 2);

    // The once-entry a minute ahead: waiting, green from the second after its
    // time, yellow once its 60 seconds are over; the window's own 2-second
    // refresh renews the icon.
    EXPECT_EQ(timerStatus(list2, "1K"), 3);
    clock.set(QDateTime(kNow.date(), QTime(8, 0, 1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerStatus(list2, "1K") == 1; }, kGenerous));
    clock.set(QDateTime(kNow.date(), QTime(8, 1, 1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerStatus(list2, "1K") == 3; }, kGenerous));

    // Sorting: by the start through the database, by the frequency's text.
    emit list2->header()->sectionClicked(1);
    emit list2->header()->sectionClicked(1);
    EXPECT_EQ(list2->topLevelItem(0)->data(0, kTimerKeyRole).toString(), QStringLiteral("1K"));
    emit list2->header()->sectionClicked(3);
    EXPECT_TRUE(list2->topLevelItem(0)->text(3).startsWith(QStringLiteral("Jährlich")));

    // The finished entry goes.
    prompt.answer(MsgResult::Yes);
    two->toolbarButtonClick(QStringLiteral("deletecomplete"));
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Es wurde(n) 1 Datei(en) gelöscht."));
    EXPECT_EQ(list2->topLevelItemCount(), 6);
    EXPECT_EQ(timerRow(list2, "7K"), nullptr);
    EXPECT_EQ(three->lvwTimerListe()->topLevelItemCount(), 7);

    // Preview and print.
    QString seen;
    prompt.answer(MsgResult::Yes);
    closeNextModal(&seen);
    two->toolbarButtonClick(QStringLiteral("preview"));
    EXPECT_EQ(seen, QStringLiteral("zerin::report::ReportPreview"));
    seen.clear();
    prompt.answer(MsgResult::Yes);
    closeNextModal(&seen);
    QTimer::singleShot(kGenerous, window.get(), [&seen] {
        if (seen.isEmpty())
            seen = QStringLiteral("<printed>");
    });
    five->toolbarButtonClick(QStringLiteral("print"));
    // Without a printer the print dialog comes; with one the pages go to it.
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_EQ(two->timTimerRefresh()->interval(), 2000);
    EXPECT_EQ(five->timTimerRefresh()->interval(), 2000);
}

TEST_F(TimerListEndToEnd, Grabs)
{
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(dir);
    clock.set(QDateTime(kNow.date(), QTime(8, 0, 30)));
    for (int level : {2, 3, 5}) {
        frmBalanceTimer2* w = openFromMenu(level);
        ASSERT_TRUE(w);
        QWidget* frame = w->parentWidget();
        frame->resize(1300, 520);
        w->AktualisierenTimerListe();
        w->lvwTimerListe()->topLevelItem(1)->setSelected(true);
        QTest::qWait(100);
        ASSERT_TRUE(frame->grab().save(dir + QStringLiteral("/timer_be%1.png").arg(level)));
    }
    frmBalanceTimer2* two = qobject_cast<frmBalanceTimer2*>(
        WindowRegistry::instance().windowsWithCaption(QStringLiteral("Timer BE 2")).first());
    QList<QStringList> rows = report::timerReportRows(two->lvwTimerListe(), true);
    const QList<QStringList> seven = rows;
    for (int i = 0; i < 5; ++i)
        rows += seven;
    const report::Report r = report::rptTimerBE2(2, rows, QStringLiteral("05.03.2024 08:00:30"));
    const QString pdf = dir + QStringLiteral("/timer_be2.pdf");
    ASSERT_TRUE(report::ReportRenderer(r).writePdf(pdf));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                       dir + QStringLiteral("/timer_be2_page")});
}

} // namespace
