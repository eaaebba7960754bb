#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

#include "SingleDays.h"

namespace zerin {

// The rules of the recurring-entry editor that need no widget: how its boxes
// read and repair numbers, the checks of a save and the statement it writes.

// The number a box's text begins with: leading blanks skipped, digits with an
// optional "." and fraction (a comma ends the number), 0 when the text does
// not begin with a number. A leading sign is read as well. Digits of any
// length are read: beyond the range of a double the value is an infinity of
// its sign.
double leadingNumber(const QString& text);

// A number as a box shows it: plain digits, never an exponent; whole numbers
// without a decimal part, others to fifteen significant digits. "0" for an
// infinity.
QString plainNumber(double value);

// The per-day interval and the run length with their units, as
// CheckZeitGrenzen repairs them. Unit indexes: interval 0 minutes, 1 hours;
// run length 0 seconds, 1 minutes, 2 hours; -1 no selection.
struct TimeLimits
{
    QString interval; // txtHaeufigkeitProTagJede
    int intervalUnit = -1;
    QString runLength; // txtGesamtZeit
    int runLengthUnit = -1;
    bool operator==(const TimeLimits&) const = default;
};
void checkZeitGrenzen(TimeLimits& limits);

// The eight plain spin controls: up writes the value plus 1, down the value
// less 1 while it is above 1; no value means "unchanged". The step is exact on
// the typed digits, whatever their length, and is written as plain digits. A
// result beyond the range of a count (the 32-bit whole numbers the entry
// stores) throws std::overflow_error "Überlauf", for the handler to report.
std::optional<QString> spinUp(const QString& text);
std::optional<QString> spinDown(const QString& text);

// The spin control of the per-day interval: a missing unit becomes hours; up
// stops at 23 hours or 1439 minutes, down at 1. Steps and overflow as above.
struct IntervalSpin
{
    QString text;
    int unit = -1;
    bool operator==(const IntervalSpin&) const = default;
};
IntervalSpin intervalSpinUp(IntervalSpin state);
IntervalSpin intervalSpinDown(IntervalSpin state);

// The daily count's leave rule: a value below 1 becomes "1".
QString dailyCountOnLeave(const QString& text);

// The start time a new entry proposes: the time cut to the whole minute plus
// 6 minutes (14:03:27 gives 14:09:00; past midnight it wraps).
QTime proposedStartTime(const QTime& now);

// The picker's text of chosen days: ascending, joined by ",".
QString singleDaysText(const SingleDays& days);

// Everything a save reads from the editor, as the controls hold it.
struct EntryForm
{
    qint32 level = 2;
    qint32 timerId = 0;
    int textAddressCount = 0;
    int pictureAddressCount = 0;
    QStringList textAddresses;
    QStringList pictureAddresses;
    QList<qint32> chosenNumbers;     // lvwDateiNrListe in list order
    std::optional<qint32> candidate; // the selected item of lvwDatei

    int haeufigkeit = 0;
    int taeglich = 0;
    QString taeglichTageAlle;
    QString taeglichTageEinzel;
    QString woechentlichWochenAlle;
    int weekdays[7] = {0, 0, 0, 0, 0, 0, 0}; // Mo .. So
    int monatlich = 0;
    QString monatlichTageAlle;
    QString monatlichMonateAlle;
    int monatlichTageAm = -1;
    int monatlichTageAmTage = -1;
    QString monatlichTageAmMonateAlle;
    QString jaehrlichTageAlle;
    QString jaehrlichMonateAlle;
    QString jaehrlichJahreAlle;
    int haeufigkeitProTag = 0;
    QTime einmal;
    QString jede;
    int jedeEinheit = -1;
    QTime proTagStart;
    QTime proTagEnde;
    QString gesamtZeit;
    int zeitEinheit = -1;
    QString anfangDatumText;
    QTime anfangZeit;
    int enddatum = 1;
    QString endeDatumText;
    QTime endeZeit;
};

// The outcome of the checks: 0 when all pass, else the number of the first
// failing one (1 to 11) with its message; check 1's message is CheckAddresses'
// own. `focus` names the control that takes the focus ("" for none).
struct CheckResult
{
    int check = 0;
    QString message;
    QString focus;
};
CheckResult checkEntry(const EntryForm& form);

// The run length and the per-day interval in seconds.
qint64 runLengthSeconds(const EntryForm& form);
qint64 intervalSeconds(const EntryForm& form);

// The UPDATE of the entry's row, or no statement when a number box holds a
// text that is no number (the statement would have nothing after its "=") or
// a date box no date. Without a selected candidate the stored object stays.
// Every number box is read as its arrows and leave rule read it (a "." before
// the fraction, whatever the user's locale) and written in plain digits; a
// box whose number lies beyond the range of a count throws
// std::overflow_error "Überlauf", for the save to report.
std::optional<QString> updateStatement(const EntryForm& form, qint32 key);

// A date box's text as a date (the user's short-date pattern and the usual
// forms); invalid when it is none.
QDate dateOfText(const QString& text);

// The stored text of an address list: each entry followed by CR LF.
QString addressColumn(const QStringList& entries);
// The entries of a stored address column: one per line that ends with CR,
// untrimmed; text after the last CR is dropped.
QStringList addressLines(const QString& column);
// The chosen numbers of a stored DateiNrListe: each line's leading number,
// rounded; zeros left out.
QList<qint32> chosenNumbersOf(const QString& column);

} // namespace zerin
