#pragma once

#include "VbTimer.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

namespace zerin {

class IAddressLists;

// The six run modes of a level window: three limits, each with the selected
// term ("Zeile") or all terms ("Text") as the run text.
enum class RunMode
{
    EndlosZeile = 1, // Option1
    EndlosText,      // Option2
    GesamtzeitZeile, // Option3
    GesamtzeitText,  // Option4
    AnzahlZeile,     // Option5
    AnzahlText,      // Option6
};

// Colours as the program keeps them (0x00BBGGRR); the two system colours of a
// text box stand for the palette's window background and window text.
inline constexpr qint32 kVbWhite = 0xFFFFFF;
inline constexpr qint32 kVbGrey = 0xC0C0C0;
inline constexpr qint32 kVbWindowBackground = qint32(0x80000005u);
inline constexpr qint32 kVbWindowText = qint32(0x80000008u);

// The run of a level window without its widgets: the mode, the two count boxes
// (their texts are the only store of the remaining seconds and cycles), the run
// text, Startflag, the display timer (240 and 80 ms alternately: a switch tick
// and a text tick make one display cycle) and the seconds timer, and what the
// balancing field and the animation should show. The window mirrors this state
// on its controls after every `changed()`.
class FieldDisplayRun final : public QObject
{
    Q_OBJECT

public:
    struct Terms
    {
        std::optional<QString> selected; // the selected term, if any
        QStringList all;                 // every term in list order
    };
    struct Colors
    {
        qint32 foreColor = 0;
        qint32 backColor = kVbWhite;
    };
    using TermSource = std::function<Terms()>;
    using ColorSource = std::function<Colors()>;

    static constexpr int kSwitchInterval = 240;
    static constexpr int kTextInterval = 80;
    static constexpr int kSecondInterval = 1000;

    explicit FieldDisplayRun(QObject* parent = nullptr);

    void setTermSource(TermSource source) { m_terms = std::move(source); }
    void setColorSource(ColorSource source) { m_colors = std::move(source); }
    // Levels that show no counts (BE 5) leave the display cycles uncounted.
    void setCountsCycles(bool counts) { m_countsCycles = counts; }

    qint32 Startflag() const { return m_startflag; }
    void setStartflag(qint32 value);
    RunMode mode() const { return m_mode; }
    bool isAnzahlMode() const;
    bool isGesamtzeitMode() const;
    const QString& strSendText() const { return m_sendText; }

    // The two count boxes.
    const QString& gsZeile() const { return m_gsZeile; }
    const QString& gsAnzahl() const { return m_gsAnzahl; }
    bool gsZeileEnabled() const { return m_zeileEnabled; }
    bool gsAnzahlEnabled() const { return m_anzahlEnabled; }

    // What the balancing field and the animation show.
    const QString& fieldText() const { return m_fieldText; }
    qint32 fieldBackColor() const { return m_fieldBack; }
    qint32 fieldForeColor() const { return m_fieldFore; }
    bool animationPlaying() const { return m_animation; }

    VbTimer& displayTimer() { return m_timer1; }
    VbTimer& secondsTimer() { return m_timer2; }
    const VbTimer& displayTimer() const { return m_timer1; }
    const VbTimer& secondsTimer() const { return m_timer2; }

    // Builds the run text from the terms and the mode, sets the seconds timer,
    // and ends the run when a counted mode's limit is 0 or less.
    void init_send();
    // Resets both boxes to "0" and enables the one the mode counts with.
    void SetOptionFields();
    // A mode option's click: the mode, the boxes reset, the run text rebuilt.
    // True when the mode's box should now take the focus.
    bool chooseOption(RunMode mode);
    // GS_Anzahl's text changed (typed or written): normalised, then init_send.
    void setGsAnzahl(const QString& text);
    // GS_Zeile's text as typed; nothing reacts until the box loses the focus.
    void setGsZeileTyped(const QString& text);
    // GS_Zeile lost the focus: normalised, then init_send.
    void leaveGsZeile();

    // "St&art": refused without an address (the message is shown), else the
    // display cycle starts afresh, the run text is rebuilt and the sender is
    // switched on.
    void start(const IAddressLists* window);
    // "Sto&pp": the run ends; the timers are left alone.
    void stop();
    // The two timers' ticks (public for tests that step a run by hand).
    void onDisplayTick();
    void onSecondsTick();

    // A box's text normalised: its leading number written back in the locale's
    // shortest form; empty gives "0".
    static QString normalizedBoxText(const QString& text);

Q_SIGNALS:
    // Any state the window shows may have changed.
    void changed();
    // A display tick found the run going / not going (after the field was
    // updated): hooks for levels that play videos along with a run.
    void runningTick();
    void idleTick();

private:
    double boxValue(const QString& text) const;
    void writeGsAnzahl(const QString& text);
    void notify();

    TermSource m_terms;
    ColorSource m_colors;
    bool m_countsCycles = true;

    RunMode m_mode = RunMode::EndlosZeile;
    qint32 m_startflag = 0;
    QString m_sendText;
    QString m_gsZeile = QStringLiteral("0");
    QString m_gsAnzahl = QStringLiteral("0");
    bool m_zeileEnabled = false;
    bool m_anzahlEnabled = false;

    QString m_fieldText;
    qint32 m_fieldBack = kVbWhite;
    qint32 m_fieldFore = kVbWindowText;
    bool m_animation = false;

    VbTimer m_timer1;
    VbTimer m_timer2;
    int m_batch = 0; // nested operations notify once, at the end
};

} // namespace zerin
