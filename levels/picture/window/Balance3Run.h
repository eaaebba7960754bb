#pragma once

#include "VbTimer.h"

#include <QObject>
#include <QString>

namespace zerin {

class IAddressLists;

// The three run modes of the BE 3 window's frame "Einstellungen".
enum class Balance3Mode
{
    Endlos,     // optEndlos
    Gesamtzeit, // optGesamtzeit: seconds in GS_Zeile
    Anzahl,     // optAnzahl: passes in GS_Anzahl
};

// The run of a BE 3 window without its widgets: the mode, the two count
// fields (their texts are the only store of what is left), Startflag, the run
// timer (240 and 80 ms alternately: one pass is 320 ms) and the countdown
// timer (1 s), and whether the balancing field is filled and the animation
// plays. The run timer is never stopped once started: idle ticks keep
// emptying the field and asking the sender to stop until the next Start or
// until the window closes.
class Balance3Run final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWaitInterval = 240;
    static constexpr int kPassInterval = 80;
    static constexpr int kSecondInterval = 1000;

    enum class Field
    {
        None,
        Zeile,  // GS_Zeile
        Anzahl, // GS_Anzahl
    };

    explicit Balance3Run(QObject* parent = nullptr);
    ~Balance3Run() override;

    qint32 Startflag() const { return m_startflag; }
    void setStartflag(qint32 value);
    Balance3Mode mode() const { return m_mode; }
    const QString& gsZeile() const { return m_gsZeile; }
    const QString& gsAnzahl() const { return m_gsAnzahl; }
    bool gsZeileEnabled() const { return m_zeileEnabled; }
    bool gsAnzahlEnabled() const { return m_anzahlEnabled; }
    bool animationPlaying() const { return m_animation; }
    // True from a Start's load until the first idle tick empties the field.
    bool fieldFilled() const { return m_fieldFilled; }

    VbTimer& runTimer() { return m_timer1; }
    VbTimer& countdownTimer() { return m_timer2; }
    const VbTimer& runTimer() const { return m_timer1; }
    const VbTimer& countdownTimer() const { return m_timer2; }

    // Both fields "0"; the mode's own field enabled. Returns the field that
    // should take the focus.
    Field SetOptionFields();
    // A mode option's click: the mode, SetOptionFields, init_send3. Returns
    // the field that should take the focus.
    Field chooseMode(Balance3Mode mode);
    // Arms the countdown for a Gesamtzeit with time left; ends the run when a
    // counted mode has nothing left. Never starts a run.
    void init_send3();

    // Typing changes only the text; leaving the field normalises it and runs
    // init_send3.
    void setFieldTyped(Field field, const QString& text);
    void leaveField(Field field);

    // "St&art": refused with the address message when neither address list
    // has an entry, silently without a selected object or with no time or
    // count left; otherwise the field is loaded afresh and the run begins.
    void start(const IAddressLists* window, bool hasSelection);
    // "Sto&pp": the run ends at the next run-timer tick.
    void stop();

    // The two timers' ticks (public so that tests can step a run).
    void onRunTick();
    void onCountdownTick();

    // The number a count field holds for the run's comparisons: its value in
    // the user's locale, else its leading number.
    static double fieldNumber(const QString& text);

Q_SIGNALS:
    // Start: fill the balancing field with the selected object, read afresh.
    void loadFieldRequested();
    // An idle tick found the field filled: empty it.
    void clearFieldRequested();
    // Any state the window mirrors may have changed.
    void changed();

private:
    bool modeAllowsRun() const;
    QString countDown(const QString& text, bool* ended) const;

    Balance3Mode m_mode = Balance3Mode::Endlos;
    qint32 m_startflag = 0;
    QString m_gsZeile = QStringLiteral("0");
    QString m_gsAnzahl = QStringLiteral("0");
    bool m_zeileEnabled = false;
    bool m_anzahlEnabled = false;
    bool m_animation = false;
    bool m_fieldFilled = false;
    VbTimer m_timer1;
    VbTimer m_timer2;
};

} // namespace zerin
