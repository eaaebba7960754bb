/*
 * Runs timed jobs of the BE 1 window from the Timer table. load sets a 250 ms poll going. Start
 * refuses when no pending row exists; otherwise it opens and locks the BE 1 window and arms the
 * global flags. Each tick reads the pending rows by date and ID. The row dated exactly the current
 * second is marked 'x' and handed to the BE 1 window, which clears gintBE1RunDone, so no further
 * job starts until that flag is 1 again. Stopp, called directly or when no pending row remains,
 * unlocks the window, ends its ticker run and clears gintTimerBE1Armed, gintBE1RunDone and
 * gblnTimerBE1Aktiv.
 */
#include "Be1Timer.h"

#include "Clock.h"
#include "Database.h"
#include "Globals.h"
#include "Prompt.h"
#include "RunService.h"
#include "TextUtil.h"
#include "VbTimer.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QDateTime>
#include <stdexcept>

namespace zerin {

namespace {

constexpr int kPollMs = 250;
const QString kBalance1Form = QStringLiteral("frmBalance1");

ILevelWindow* levelOf(IBalance1* be1)
{
    // The BE 1 window may also implement ILevelWindow; the cast gives null when it does not or
    // when be1 is null.
    return dynamic_cast<ILevelWindow*>(be1);
}

// Loads and shows the BE 1 window when it is not loaded.
void showBalance1()
{
    WindowRegistry& registry = WindowRegistry::instance();
    // At most one BE 1 window is opened this way: an existing one is left as it is.
    if (!registry.windowsOfForm(kBalance1Form).isEmpty())
        return;
    QWidget* window = registry.create(kBalance1Form);
    if (!window)
        return;
    if (!registry.contains(window))
        registerWindow(window, kBalance1Form);
    registry.showChild(window, false);
}

// The text a number of the table shows in a box of the BE 1 window.
QString fieldText(const QVariant& value)
{
    // The exception reaches the catch in pollTick through startJob, which shows it with showError.
    if (isEmptyValue(value))
        throw std::runtime_error("Ungültige Verwendung von Null");
    return textOf(value);
}

} // namespace

// A row is pending until its TimerErledigt starts with 'x' (the mark the poll writes) or stays
// null.
const QString Be1Timer::kPendingCondition =
    QStringLiteral("TimerErledigt Not Like 'x%' OR TimerErledigt Is Null");

IBalance1* loadedBalance1()
{
    for (QWidget* w : WindowRegistry::instance().windowsOfForm(kBalance1Form)) {
        if (auto* be1 = dynamic_cast<IBalance1*>(w))
            return be1;
    }
    return nullptr;
}

Be1Timer::Be1Timer(IBe1TimerView* view, QObject* parent) : QObject(parent), m_view(view)
{
    // The poll starts with no interval set; an interval of 0 is how unload and the destructor stop
    // it.
    m_poll = new VbTimer(this);
    m_poll->setObjectName(QStringLiteral("timTimerPoll"));
    connect(m_poll, &VbTimer::tick, this, &Be1Timer::pollTick);
}

Be1Timer::~Be1Timer()
{
    m_poll->setInterval(0);
}

void Be1Timer::load()
{
    // The state after load is not armed and no run going, so ticks do nothing until ActivateTimer
    // arms the timer.
    gintBE1RunDone = 1;
    gintTimerBE1Armed = 0;
    m_on = false;
    m_poll->setInterval(kPollMs);
}

void Be1Timer::unload()
{
    m_poll->setInterval(0);
}

// ---- The switch ----------------------------------------------------------------

void Be1Timer::ActivateTimer()
{
    trapped([this] {
        // Once the timer is active, a second activation changes nothing.
        if (gblnTimerBE1Aktiv)
            return;
        showBalance1();
        m_on = true;
        if (m_view)
            m_view->showSwitchedOn(true);
        gintTimerBE1Armed = 1;
        gintBE1RunDone = 1;
        if (m_view)
            m_view->bringToFront();
        LockBalance1();
    });
}

void Be1Timer::LockBalance1()
{
    if (IBalance1* be1 = loadedBalance1())
        be1->setTimerLock(true);
}

void Be1Timer::Start()
{
    trapped([this] {
        // A failed count query also gives 0 here, so Start then shows the same message as for an
        // empty table.
        if (CountOpenTimer() <= 0) {
            MsgBox(QStringLiteral("Es sind keine Einträge vorhanden oder alle Einträge sind "
                                  "bereits abgearbeitet!"));
            return;
        }
        ActivateTimer();
        gblnTimerBE1Aktiv = true;
        if (IBalance1* be1 = loadedBalance1())
            be1->init_Dateibegriff_Caption();
    });
}

void Be1Timer::Stopp()
{
    trapped([this] {
        m_on = false;
        if (m_view)
            m_view->showSwitchedOn(false);
        IBalance1* be1 = loadedBalance1();
        if (be1)
            be1->setTimerLock(false);
        gintBE1RunDone = 0;
        gintTimerBE1Armed = 0;
        // Without a BE 1 window, levelOf gives null and no ticker run is ended, yet the flags are
        // still cleared.
        if (ILevelWindow* level = levelOf(be1)) {
            level->setStartflag(0);
            RunService::instance().end(be1->tickerRun());
        }
        gblnTimerBE1Aktiv = false;
        if (be1)
            be1->init_Dateibegriff_Caption();
    });
}

qint32 Be1Timer::CountOpenTimer()
{
    try {
        RecordsetPtr rs;
        if (OpenRecordset(rs, QStringLiteral("SELECT COUNT(*) AS Anz FROM Timer WHERE ") +
                                  kPendingCondition + QStringLiteral(";")) != QueryStatus::Rows)
            return 0;
        // A count that is null or not a number is taken as 0.
        return qint32(vbCLng(rs->value(QStringLiteral("Anz"))).value_or(0));
    } catch (const std::exception& e) {
        showError(e);
        return 0;
    }
}

// ---- The poll ------------------------------------------------------------------

void Be1Timer::pollTick()
{
    // Inside another operation's transaction the mark of a started job would
    // be undone with it, and the pending jobs read could be its half-done rows:
    // the whole tick waits for the next one.
    if (timerWorkWaits())
        return;
    // A job starts only when ActivateTimer has armed the timer and no earlier job is still
    // running.
    if (gintTimerBE1Armed != 1 || gintBE1RunDone != 1)
        return;
    try {
        RecordsetPtr rs;
        DbError error;
        if (!gcnnDB().query(QStringLiteral("SELECT * FROM Timer WHERE ") + kPendingCondition +
                                QStringLiteral(" ORDER BY TimerDatum, TimerID;"),
                            rs, &error)) {
            // The tick comes again in 250 ms: one box until a query succeeds.
            if (!m_pollErrorShown && !connectionPaused()) {
                m_pollErrorShown = true;
                MsgBox(error.description);
            }
            return;
        }
        m_pollErrorShown = false;
        // When no pending row is left, the timer switches itself off.
        if (!rs || rs->recordCount() == 0) {
            Stopp();
            return;
        }
        // The current second; a job is due during exactly the second it names.
        QDateTime now = clock().now();
        // The milliseconds are dropped: a tick at 12:00:00.750 compares as 12:00:00, so any of the
        // four ticks in that second can start a job dated 12:00:00.
        now = now.addMSecs(-now.time().msec());
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const QVariant datum = rs->value(QStringLiteral("TimerDatum"));
            // Rows without a date are never due.
            if (isEmptyValue(datum) || datum.toDateTime() != now)
                continue;
            IBalance1* be1 = loadedBalance1();
            ILevelWindow* level = levelOf(be1);
            // No BE 1 window to take the job: it stays pending.
            if (!be1 || !level)
                return;
            const qint32 id = rs->value(QStringLiteral("TimerID")).toInt();
            // The status is compared in upper case, so "a" and "z" act like "A" and "Z".
            const QString status = vbUCase(textOf(rs->value(QStringLiteral("TimerErledigt"))));
            // The row is marked before the job starts, so later ticks in the same second no longer
            // read it as pending.
            ExecuteSQL(QStringLiteral("UPDATE Timer SET TimerErledigt = 'x' Where TimerID = ") +
                       QString::number(id) + QStringLiteral(";"));
            startJob(*be1, *level, rs->value(QStringLiteral("DateiNr")).toInt(),
                     rs->value(QStringLiteral("TimerSpeed")).toDouble(), status,
                     rs->value(QStringLiteral("TimerAnzahl")),
                     rs->value(QStringLiteral("TimerSendeZeit")));
            // One job a second: a second one due now would be marked as started
            // and never run, so it stays pending.
            return;
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

void Be1Timer::startJob(IBalance1& be1, ILevelWindow& level, qint32 dateiNr, double speed,
                        const QString& status, const QVariant& anzahl, const QVariant& sendeZeit)
{
    // The level window loads the file's terms only when the BE 1 window could select the file.
    if (be1.selectDateiNr(dateiNr))
        level.init_Dateibegriff(dateiNr);
    be1.setBlnSetFocus(false);
    // The speed is given in seconds and becomes whole milliseconds, rounded half to even. For
    // example, 0.1 becomes 100 and is accepted, while 0.2 becomes 200 and is rejected, since only
    // 52 to 167 ms pass.
    const qint64 ms = roundHalfEvenToInt(speed * 1000.0);
    if (ms < 52 || ms > 167) {
        be1.setBlnSetFocus(true);
        throw std::runtime_error("Ungültiger Eigenschaftswert");
    }
    be1.setSpeed(qint32(ms));
    if (status == u"A") {
        be1.chooseOption(6);
        const QString count = fieldText(anzahl);
        be1.setGS_Anzahl(count);
        be1.setGS_Zeile(QStringLiteral("0"));
    } else if (status == u"Z") {
        be1.chooseOption(4);
        const QString seconds = fieldText(sendeZeit);
        be1.setGS_Anzahl(QStringLiteral("0"));
        be1.setGS_Zeile(seconds);
    }
    // Clearing this flag makes the following ticks return early until it is set back to 1.
    gintBE1RunDone = 0;
    level.setStartflag(1);
    RunService::instance().begin(be1.tickerRun());
    be1.clearKontrolle();
    be1.setSchleifen(0);
    be1.init_send();
    be1.setBlnSetFocus(true);
}

} // namespace zerin
