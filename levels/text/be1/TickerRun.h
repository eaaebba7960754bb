#pragma once

#include "VbTimer.h"

#include <QObject>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

namespace zerin {

// The ticker run of the BE 1 window without its widgets: the six mode options,
// the boxes GS_Zeile (seconds left) and GS_Anzahl (passes left), the run text
// with the ticker's position in it, the ticker label Kontrolle, the counters
// Counter and Zeichen, Startflag and Schleifen, the ticker Timer1 (one
// character per tick at the speed bar's interval) and the one-second countdown
// Timer2. The window mirrors this state on its controls after every
// `changed()`.
//
// The end of a run by its count or its time, and a run refused for a zero
// count or time, hand BE 1 back to the BE 1 timer through gintBE1RunDone.
class TickerRun final : public QObject
{
    Q_OBJECT

public:
    struct Terms
    {
        std::optional<QString> selected; // the selected term, if any
        QStringList all;                 // every term in list order
    };
    using TermSource = std::function<Terms()>;

    static constexpr int kMinSpeed = 52;
    static constexpr int kMaxSpeed = 167;
    static constexpr int kSecondInterval = 1000;
    // The ticker label keeps at most this many of the newest characters.
    static constexpr int kLabelLength = 80;

    explicit TickerRun(QObject* parent = nullptr);

    void setTermSource(TermSource source) { m_terms = std::move(source); }

    qint32 Startflag() const { return m_startflag; }
    void setStartflag(qint32 value);
    qint32 Schleifen() const { return m_schleifen; }
    void setSchleifen(qint32 value);
    // Lets choosing a counted mode move the focus into its box.
    bool blnSetFocus = true;

    // Option1 .. Option6; 1 after construction.
    int option() const { return m_option; }
    bool isGesamtzeitOption() const { return m_option == 3 || m_option == 4; }
    bool isAnzahlOption() const { return m_option == 5 || m_option == 6; }

    const QString& strSendText() const { return m_sendText; }
    // The position and the length count whole characters (graphemes), as the
    // ticker shows them one per tick.
    qint32 lngSendPos() const { return m_sendPos; }
    qint32 lngSendLen() const { return m_sendLen; }
    qint32 lngSendMode() const { return m_sendMode; }
    qint32 lngLastSendMode() const { return m_lastSendMode; }
    void setSendModes(qint32 sendMode, qint32 lastSendMode);

    const QString& Kontrolle() const { return m_kontrolle; }
    void clearKontrolle();
    const QString& Counter() const { return m_counter; }
    const QString& Zeichen() const { return m_zeichen; }

    const QString& gsZeile() const { return m_gsZeile; }
    const QString& gsAnzahl() const { return m_gsAnzahl; }
    bool gsZeileEnabled() const { return m_zeileEnabled; }
    bool gsAnzahlEnabled() const { return m_anzahlEnabled; }
    // The lock of the BE 1 timer disables both boxes and its end enables both.
    void setBoxesEnabled(bool enabled);

    int speed() const { return m_speed; }
    bool animationPlaying() const { return m_animation; }

    VbTimer& tickerTimer() { return m_timer1; }
    VbTimer& secondsTimer() { return m_timer2; }
    const VbTimer& tickerTimer() const { return m_timer1; }
    const VbTimer& secondsTimer() const { return m_timer2; }

    // Builds the run text by the chosen option; the ticker starts again at the
    // first character only when the text or the mode number changed. A zero
    // count or time ends the run. Throws when a box holds no number.
    void init_send();
    // Resets both boxes to "0" and enables the one the option counts with;
    // true when that box should take the focus.
    bool SetOptionFields();
    // An option's click: the option, SetOptionFields, init_send. True when the
    // option's box should take the focus.
    bool chooseOption(int option);
    // The boxes' change handling (typed or written from code).
    void setGsAnzahl(const QString& text);
    void setGsZeile(const QString& text);
    // GS_Zeile lost the focus.
    void leaveGsZeile();
    // The speed bar's change: the ticker's interval in milliseconds.
    void setSpeed(int milliseconds);

    // "St&art": the label emptied, the run begun and its text built, the
    // sender switched on; no step stops the next one.
    void start();
    // "Sto&pp": the run ends; the count or time left stays in its box.
    void stop();
    // "&Reset": both counters to "0".
    void reset();

    // The two timers' ticks (public for tests that step a run by hand).
    void onTickerTick();
    void onSecondsTick();

Q_SIGNALS:
    void changed();

private:
    double boxValue(const QString& text) const;
    void setKontrolle(QStringList characters);
    void writeGsAnzahl(const QString& text);
    void writeGsZeile(const QString& text);
    void endRunForHandshake();
    static QString raised(const QString& counter);

    TermSource m_terms;

    int m_option = 1;
    qint32 m_startflag = 0;
    qint32 m_schleifen = 0;
    QString m_sendText;
    QStringList m_sendCharacters; // m_sendText in whole characters
    qint32 m_sendPos = 1;
    qint32 m_sendLen = 0;
    qint32 m_sendMode = 1;
    qint32 m_lastSendMode = 1;
    QString m_kontrolle;
    QStringList m_kontrolleCharacters; // m_kontrolle in whole characters
    QString m_counter = QStringLiteral("0");
    QString m_zeichen = QStringLiteral("0");
    QString m_gsZeile = QStringLiteral("0");
    QString m_gsAnzahl = QStringLiteral("0");
    bool m_zeileEnabled = false;
    bool m_anzahlEnabled = false;
    int m_speed = kMaxSpeed;
    bool m_animation = false;

    VbTimer m_timer1;
    VbTimer m_timer2;
    int m_batch = 0; // nested operations notify once, at the end
};

} // namespace zerin
