#include "EditorRules.h"

#include "DateText.h"
#include "SqlLiterals.h"
#include "TextUtil.h"
#include "UserLocale.h"

#include <QDateTime>
#include <cmath>

namespace zerin {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The number read from a box, with whether the text began with one.
std::optional<double> readLeading(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    bool anyDigit = i > digitsStart;
    if (i < text.size() && text.at(i) == u'.') {
        const qsizetype fraction = ++i;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
            ++i;
        anyDigit = anyDigit || i > fraction;
    }
    if (!anyDigit)
        return std::nullopt;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString listIndex(int index)
{
    return index >= 0 ? QString::number(index) + QStringLiteral(", ") : QStringLiteral(" NULL, ");
}

qint64 secondsOfDay(const QTime& time)
{
    return time.isValid() ? qint64(time.hour()) * 3600 + time.minute() * 60 + time.second() : 0;
}

} // namespace

double leadingNumber(const QString& text)
{
    return readLeading(text).value_or(0.0);
}

QString plainNumber(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

void checkZeitGrenzen(TimeLimits& limits)
{
    if (leadingNumber(limits.interval) == 0)
        limits.interval = QStringLiteral("1");
    if (limits.intervalUnit < 0)
        limits.intervalUnit = 1;
    const double interval = leadingNumber(limits.interval);
    if (limits.intervalUnit == 0 && interval > 1439)
        limits.interval = QStringLiteral("1439");
    if (limits.intervalUnit == 1 && interval > 23)
        limits.interval = QStringLiteral("23");
    if (limits.runLengthUnit < 0)
        limits.runLengthUnit = 0;
    const double run = leadingNumber(limits.runLength);
    if (limits.runLengthUnit == 0 && run >= 86400)
        limits.runLength = QStringLiteral("86399");
    if (limits.runLengthUnit == 1 && run >= 1440)
        limits.runLength = QStringLiteral("1439");
    if (limits.runLengthUnit == 2 && run >= 24)
        limits.runLength = QStringLiteral("23");
}

std::optional<QString> spinUp(const QString& text)
{
    return plainNumber(leadingNumber(text) + 1);
}

std::optional<QString> spinDown(const QString& text)
{
    const double value = leadingNumber(text);
    if (value > 1)
        return plainNumber(value - 1);
    return std::nullopt;
}

IntervalSpin intervalSpinUp(IntervalSpin state)
{
    if (state.unit < 0)
        state.unit = 1;
    const double value = leadingNumber(state.text);
    if ((state.unit == 1 && value < 23) || (state.unit == 0 && value < 1439))
        state.text = plainNumber(value + 1);
    return state;
}

IntervalSpin intervalSpinDown(IntervalSpin state)
{
    if (state.unit < 0)
        state.unit = 1;
    const double value = leadingNumber(state.text);
    if (value > 1)
        state.text = plainNumber(value - 1);
    return state;
}

QString dailyCountOnLeave(const QString& text)
{
    return leadingNumber(text) < 1 ? QStringLiteral("1") : text;
}

QTime proposedStartTime(const QTime& now)
{
    return QTime(now.hour(), now.minute()).addSecs(360);
}

QString singleDaysText(const SingleDays& days)
{
    QStringList out;
    for (int d = 1; d <= 31; ++d) {
        if (days.test(size_t(d)))
            out << QString::number(d);
    }
    return out.join(u',');
}

qint64 runLengthSeconds(const EntryForm& form)
{
    static const int factor[] = {1, 60, 3600};
    if (form.zeitEinheit < 0 || form.zeitEinheit > 2)
        return 0;
    return roundHalfEvenToInt(leadingNumber(form.gesamtZeit) * factor[form.zeitEinheit]);
}

qint64 intervalSeconds(const EntryForm& form)
{
    static const int factor[] = {60, 3600};
    if (form.jedeEinheit < 0 || form.jedeEinheit > 1)
        return 0;
    return roundHalfEvenToInt(leadingNumber(form.jede) * factor[form.jedeEinheit]);
}

QDate dateOfText(const QString& text)
{
    return parseUserDate(text, userLocale()).value_or(QDate());
}

CheckResult checkEntry(const EntryForm& form)
{
    if (form.textAddressCount + form.pictureAddressCount == 0)
        return {1, QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!"), {}};
    if (form.chosenNumbers.isEmpty())
        return {2, QStringLiteral("Wählen Sie mindestens eine Datei aus!"), {}};
    if (form.haeufigkeit == 0 && form.taeglich == 1 && form.taeglichTageEinzel.trimmed().isEmpty())
        return {3,
                QStringLiteral("Geben Sie unter 'Täglich' die einzelnen Tage ein (Trennzeichen: "
                               "',' ';' '-')!"),
                {}};
    if (form.haeufigkeit == 1 && std::all_of(std::begin(form.weekdays), std::end(form.weekdays),
                                              [](int v) { return v == 0; }))
        return {4, QStringLiteral("Wählen Sie unter 'Wöchentlich' mindestens einen Wochentag aus!"),
                {}};
    if (form.haeufigkeit == 2 && form.monatlich == 1 &&
        (form.monatlichTageAm < 0 || form.monatlichTageAmTage < 0))
        return {5, QStringLiteral("Geben Sie unter 'Monatlich' die Tage an!"), {}};
    if (form.haeufigkeitProTag == 1 && runLengthSeconds(form) > intervalSeconds(form))
        return {6,
                QStringLiteral(
                    "Die Balancierungsdauer überschreitet den Rhytmus unter 'Häufigkeit pro Tag'!"),
                {}};
    if (form.haeufigkeitProTag != 2 && leadingNumber(form.gesamtZeit) == 0)
        return {7, QStringLiteral("Geben Sie unter 'Balancierungsdauer' eine Gesamtzeit <> 0 ein!"),
                QStringLiteral("txtGesamtZeit")};
    if (form.haeufigkeitProTag == 0 && secondsOfDay(form.einmal) + runLengthSeconds(form) > 86400)
        return {8,
                QStringLiteral("Die Balancierungsdauer überschreitet 23:59:59. Sie können nicht "
                               "über Mitternacht balancieren!"),
                QStringLiteral("txtGesamtZeit")};
    if (form.enddatum == 0) {
        const QDate begin = dateOfText(form.anfangDatumText);
        const QDate end = dateOfText(form.endeDatumText);
        // A date box holding no date fails like a conversion error: its
        // description, and nothing is written.
        if (!begin.isValid() || !end.isValid())
            return {-1, QStringLiteral("Typen unverträglich"), {}};
        if (begin > end)
            return {9, QStringLiteral("Das Enddatum in 'Dauer' liegt vor dem Anfangsdatum!"),
                    QStringLiteral("txtEndeDatum")};
        if (begin == end && secondsOfDay(form.endeZeit) < secondsOfDay(form.anfangZeit))
            return {10, QStringLiteral("Die Endzeit in 'Dauer' liegt vor der Anfangszeit!"),
                    QStringLiteral("txtEndeDatum")};
    }
    if (form.timerId == 0 && !form.candidate)
        return {11, QStringLiteral("Wählen Sie erst eine Datei aus!"), {}};
    return {};
}

QString addressColumn(const QStringList& entries)
{
    QString out;
    for (const QString& e : entries)
        out += e + kCrLf;
    return out;
}

QStringList addressLines(const QString& column)
{
    QStringList out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = column.indexOf(u'\r', start);
        if (cr < 0)
            break;
        out << column.mid(start, cr - start);
        start = cr + 2;
    }
    return out;
}

QList<qint32> chosenNumbersOf(const QString& column)
{
    QList<qint32> out;
    const QString text = column.trimmed() + u'\r';
    if (column.trimmed().isEmpty())
        return out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = text.indexOf(u'\r', start);
        if (cr < 0)
            break;
        const qint64 n = roundHalfEvenToInt(vbVal(text.mid(start, cr - start)));
        if (n != 0)
            out << qint32(n);
        start = cr + 2;
    }
    return out;
}

std::optional<QString> updateStatement(const EntryForm& form, qint32 key)
{
    const bool three = form.level == 3;
    const QDate begin = dateOfText(form.anfangDatumText);
    const QDate end = dateOfText(form.endeDatumText);
    if (!begin.isValid() || (form.enddatum == 0 && !end.isValid()))
        return std::nullopt;

    // A number box holding no number would leave its column without a value;
    // such a statement is not run at all.
    bool allNumbers = true;
    auto number = [&](const QString& text, bool emptyAsZero, bool zeroAsNull) {
        const QString n = SqlNumber(text, emptyAsZero, zeroAsNull);
        if (n.isEmpty())
            allNumbers = false;
        return n;
    };

    QString s = QStringLiteral("Update ");
    s += three ? QStringLiteral(" Timer3 SET ") : QStringLiteral(" Timer2 SET ");
    // Without a selected candidate the stored object stays as it is.
    if (form.candidate)
        s += (three ? QStringLiteral("BildNr = ") : QStringLiteral("DateiNr = ")) +
             QString::number(*form.candidate) + QStringLiteral(", ");
    s += QStringLiteral("Haeufigkeit = ") + QString::number(form.haeufigkeit) + QStringLiteral(", ");
    s += QStringLiteral("Taeglich = ") + QString::number(form.taeglich) + QStringLiteral(", ");
    s += QStringLiteral("TaeglichTageAlle = ") + number(form.taeglichTageAlle, true, false) +
         QStringLiteral(", ");
    if (form.taeglich == 1)
        s += QStringLiteral("TaeglichTageEinzel = ") + SqlQuote(form.taeglichTageEinzel) +
             QStringLiteral(", ");
    else
        s += QStringLiteral("TaeglichTageEinzel = NULL, ");
    s += QStringLiteral("WoechentlichWochenAlle = ") +
         plainNumber(leadingNumber(form.woechentlichWochenAlle)) + QStringLiteral(", ");
    static const char* const days[] = {"Mo", "di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i)
        s += QStringLiteral("WoechentlichWochen") + QLatin1String(days[i]) + QStringLiteral(" = ") +
             QString::number(form.weekdays[i]) + QStringLiteral(", ");
    s += QStringLiteral("Monatlich = ") + QString::number(form.monatlich) + QStringLiteral(", ");
    s += QStringLiteral("MonatlichTageAlle =") + number(form.monatlichTageAlle, true, false) +
         QStringLiteral(", ");
    s += QStringLiteral("MonatlichMonateAlle =") + number(form.monatlichMonateAlle, true, false) +
         QStringLiteral(", ");
    s += QStringLiteral("MonatlichTageAm =") + listIndex(form.monatlichTageAm);
    s += QStringLiteral("MonatlichTageAmTage =") + listIndex(form.monatlichTageAmTage);
    s += QStringLiteral("MonatlichTageAmMonateAlle=") +
         plainNumber(leadingNumber(form.monatlichTageAmMonateAlle)) + QStringLiteral(", ");
    s += QStringLiteral("HaeufigkeitProTag=") + QString::number(form.haeufigkeitProTag) +
         QStringLiteral(", ");
    s += QStringLiteral("JaehrlichTageAlle = ") + number(form.jaehrlichTageAlle, true, false) +
         QStringLiteral(", ");
    s += QStringLiteral("JaehrlichMonateAlle = ") + number(form.jaehrlichMonateAlle, true, false) +
         QStringLiteral(", ");
    s += QStringLiteral("JaehrlichJahreAlle = ") + number(form.jaehrlichJahreAlle, true, false) +
         QStringLiteral(", ");
    if (form.haeufigkeitProTag == 0)
        s += QStringLiteral("HaeufigkeitProTagEinmal =") + SqlTime(form.einmal) +
             QStringLiteral(" , ");
    else
        s += QStringLiteral("HaeufigkeitProTagEinmal = NULL, ");
    if (form.haeufigkeitProTag == 1) {
        s += QStringLiteral("HaeufigkeitProTagJede =") + number(form.jede, false, true) +
             QStringLiteral(", ");
        s += QStringLiteral("HaeufigkeitProTagEinheit =") + listIndex(form.jedeEinheit);
        s += QStringLiteral("HaeufigkeitProTagStart =") + SqlTime(form.proTagStart) +
             QStringLiteral(" , ");
        s += QStringLiteral("HaeufigkeitProTagEnde =") + SqlTime(form.proTagEnde) +
             QStringLiteral(" , ");
    } else {
        s += QStringLiteral("HaeufigkeitProTagJede = NULL, HaeufigkeitProTagStart = NULL , "
                            "HaeufigkeitProTagEnde = NULL , HaeufigkeitProTagEinheit = NULL, ");
    }
    s += QStringLiteral("GesamtZeit =") + number(form.gesamtZeit, true, false) + QStringLiteral(", ");
    s += QStringLiteral("ZeitEinheit =") + listIndex(form.zeitEinheit);
    s += QStringLiteral("AnfangDatum =") + SqlDateTime(QDateTime(begin, form.anfangZeit)) +
         QStringLiteral(", ");
    s += QStringLiteral("Enddatum =") + QString::number(form.enddatum) + QStringLiteral(", ");
    if (form.enddatum == 1)
        s += QStringLiteral("EndeDatum = NULL, ");
    else
        s += QStringLiteral("EndeDatum =") + SqlDateTime(QDateTime(end, form.endeZeit)) +
             QStringLiteral(", ");
    s += QStringLiteral("TimerErledigt =0, ");
    s += QStringLiteral("TextAdressenFeld =") + SqlQuote(addressColumn(form.textAddresses)) +
         QStringLiteral(", ");
    s += QStringLiteral("BildAdressenFeld =") + SqlQuote(addressColumn(form.pictureAddresses)) +
         QStringLiteral(", ");
    QStringList numbers;
    for (qint32 n : form.chosenNumbers)
        numbers << QString::number(n);
    s += QStringLiteral("DateiNrListe = ") + SqlQuote(numbers.join(kCrLf));
    s += QStringLiteral(" WHERE ") +
         (three ? QStringLiteral(" Timer3ID = ") : QStringLiteral(" Timer2ID = ")) +
         QString::number(key) + u';';
    if (!allNumbers)
        return std::nullopt;
    return s;
}

} // namespace zerin
