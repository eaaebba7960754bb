#include "EditorRules.h"

#include "DateText.h"
#include "SqlLiterals.h"
#include "TextUtil.h"
#include "UserLocale.h"

#include <QDateTime>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zerin {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The leading number of a box's text exactly as typed: its sign, its whole
// digits without leading zeros and its fraction digits without trailing
// zeros. A text of any length is read whole, so that nothing is lost to the
// range or the precision of a double.
struct TypedNumber
{
    bool negative = false;
    QString whole;
    QString fraction;
    bool isZero() const { return whole.isEmpty() && fraction.isEmpty(); }
};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number a text begins with; `end`, when given, receives the position
// after its last character.
std::optional<TypedNumber> typedNumber(const QString& text, qsizetype* end = nullptr)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    TypedNumber n;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        n.negative = text.at(i++) == u'-';
    const qsizetype wholeStart = i;
    while (i < text.size() && isAsciiDigit(text.at(i)))
        ++i;
    n.whole = text.mid(wholeStart, i - wholeStart);
    bool anyDigit = !n.whole.isEmpty();
    if (i < text.size() && text.at(i) == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && isAsciiDigit(text.at(i)))
            ++i;
        n.fraction = text.mid(fractionStart, i - fractionStart);
        anyDigit = anyDigit || !n.fraction.isEmpty();
    }
    if (!anyDigit)
        return std::nullopt;
    if (end)
        *end = i;
    qsizetype lead = 0;
    while (lead < n.whole.size() && n.whole.at(lead) == u'0')
        ++lead;
    n.whole.remove(0, lead);
    qsizetype keep = n.fraction.size();
    while (keep > 0 && n.fraction.at(keep - 1) == u'0')
        --keep;
    n.fraction.truncate(keep);
    return n;
}

// The number read from a box, with whether the text began with one. A number
// beyond the range of a double reads as an infinity of its sign, so that the
// limits still apply to it; one too small for a double reads as 0.
std::optional<double> readLeading(const QString& text)
{
    const std::optional<TypedNumber> n = typedNumber(text);
    if (!n)
        return std::nullopt;
    const double sign = n->negative ? -1.0 : 1.0;
    QString digits = n->whole.isEmpty() ? QStringLiteral("0") : n->whole;
    if (!n->fraction.isEmpty())
        digits += u'.' + n->fraction;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (ok)
        return sign * value;
    return n->whole.isEmpty() ? sign * 0.0 : sign * std::numeric_limits<double>::infinity();
}

// The range of the counts: the entry's columns hold whole numbers of 32 bits.
constexpr qint64 kCountMax = 2147483647;
constexpr qint64 kCountMin = -2147483648LL;
constexpr qsizetype kCountDigits = 10;

// Compares a typed number with a whole number, exactly.
int compareTyped(const TypedNumber& n, qint64 k)
{
    if (n.isZero())
        return k > 0 ? -1 : (k < 0 ? 1 : 0);
    if (n.negative != (k < 0))
        return n.negative ? -1 : 1;
    // Same sign: compare the magnitudes, then turn the answer for negatives.
    const qint64 magnitude = k < 0 ? -k : k;
    int order = 0;
    if (n.whole.size() > 18) { // beyond every whole number compared with
        order = 1;
    } else {
        const qint64 whole = n.whole.isEmpty() ? 0 : n.whole.toLongLong();
        if (whole != magnitude)
            order = whole < magnitude ? -1 : 1;
        else
            order = n.fraction.isEmpty() ? 0 : 1;
    }
    return n.negative ? -order : order;
}

// 1 less the fraction 0.f, digit by digit (f has no trailing zero).
QString complementOfFraction(const QString& fraction)
{
    QString out(fraction.size(), u'0');
    for (qsizetype i = 0; i < fraction.size(); ++i) {
        const int digit = fraction.at(i).unicode() - u'0';
        const bool last = i + 1 == fraction.size();
        out[i] = QChar(u'0' + (last ? 10 - digit : 9 - digit));
    }
    return out;
}

// A result that no count can hold is the overflow error the spin handlers
// and the save report.
[[noreturn]] void throwOverflow()
{
    throw std::overflow_error("Überlauf");
}

// The typed number as a count column stores it: its exact digits, never an
// exponent. A number beyond the 32-bit range of the columns is the overflow
// of its conversion.
QString countText(const TypedNumber& n)
{
    if (compareTyped(n, kCountMax) > 0 || compareTyped(n, kCountMin) < 0)
        throwOverflow();
    if (n.isZero())
        return QStringLiteral("0");
    QString out = n.negative ? QStringLiteral("-") : QString();
    out += n.whole.isEmpty() ? QStringLiteral("0") : n.whole;
    if (!n.fraction.isEmpty())
        out += u'.' + n.fraction;
    return out;
}

// The typed number one step up or down, exactly and as plain digits (a "."
// before a fraction, never an exponent); beyond a count, the overflow.
QString stepped(const TypedNumber& n, int step)
{
    if (n.whole.size() > kCountDigits)
        throwOverflow();
    qint64 whole = n.whole.isEmpty() ? 0 : n.whole.toLongLong();
    QString fraction = n.fraction;
    bool negative = n.negative && !n.isZero();
    // Moving away from zero adds to the whole part; moving towards it takes
    // from it, and a fraction alone crosses zero to its complement.
    if (negative == (step < 0)) {
        ++whole;
    } else if (whole > 0) {
        --whole;
    } else if (!fraction.isEmpty()) {
        fraction = complementOfFraction(fraction);
        negative = !negative;
    } else {
        whole = 1;
        negative = step < 0;
    }
    return countText({negative, whole == 0 ? QString() : QString::number(whole), fraction});
}

// A number box as the save writes it into its column. The box is read as its
// arrows and its leave rule read it (a "." before the fraction, whatever the
// user's locale), but the whole text must be that one number, blanks around
// it allowed; any other text is no number, and no value for the column. An
// empty box gives 0 with emptyAsZero, else Null; 0 gives Null with zeroAsNull.
std::optional<QString> boxSqlNumber(const QString& text, bool emptyAsZero, bool zeroAsNull)
{
    if (text.isEmpty())
        return emptyAsZero ? QStringLiteral("0") : QStringLiteral("Null");
    qsizetype end = 0;
    const std::optional<TypedNumber> n = typedNumber(text, &end);
    if (!n)
        return std::nullopt;
    for (qsizetype i = end; i < text.size(); ++i) {
        if (text.at(i) != u' ')
            return std::nullopt;
    }
    if (n->isZero())
        return zeroAsNull ? QStringLiteral("Null") : QStringLiteral("0");
    return countText(*n);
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
    if (!std::isfinite(value) || value == 0) // also -0
        return QStringLiteral("0");
    if (value == std::floor(value))
        return QString::number(value, 'f', 0);
    // Fifteen significant digits in fixed notation, without trailing zeros.
    const int wholeDigits = int(std::floor(std::log10(std::fabs(value)))) + 1;
    QString text = QString::number(value, 'f', std::max(0, 15 - wholeDigits));
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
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
    return stepped(typedNumber(text).value_or(TypedNumber{}), +1);
}

std::optional<QString> spinDown(const QString& text)
{
    const TypedNumber n = typedNumber(text).value_or(TypedNumber{});
    if (compareTyped(n, 1) > 0)
        return stepped(n, -1);
    return std::nullopt;
}

IntervalSpin intervalSpinUp(IntervalSpin state)
{
    if (state.unit < 0)
        state.unit = 1;
    const TypedNumber n = typedNumber(state.text).value_or(TypedNumber{});
    if ((state.unit == 1 && compareTyped(n, 23) < 0) ||
        (state.unit == 0 && compareTyped(n, 1439) < 0))
        state.text = stepped(n, +1);
    return state;
}

IntervalSpin intervalSpinDown(IntervalSpin state)
{
    if (state.unit < 0)
        state.unit = 1;
    const TypedNumber n = typedNumber(state.text).value_or(TypedNumber{});
    if (compareTyped(n, 1) > 0)
        state.text = stepped(n, -1);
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
        return {
            1, QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!"), {}};
    if (form.chosenNumbers.isEmpty())
        return {2, QStringLiteral("Wählen Sie mindestens eine Datei aus!"), {}};
    if (form.haeufigkeit == 0 && form.taeglich == 1 && form.taeglichTageEinzel.trimmed().isEmpty())
        return {3,
                QStringLiteral("Geben Sie unter 'Täglich' die einzelnen Tage ein (Trennzeichen: "
                               "',' ';' '-')!"),
                {}};
    if (form.haeufigkeit == 1 && std::all_of(std::begin(form.weekdays), std::end(form.weekdays),
                                             [](int v) { return v == 0; }))
        return {4,
                QStringLiteral("Wählen Sie unter 'Wöchentlich' mindestens einen Wochentag aus!"),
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
    // Compared as the time left until midnight: a run length near the end of
    // the range of its seconds must not overflow the sum.
    if (form.haeufigkeitProTag == 0 && runLengthSeconds(form) > 86400 - secondsOfDay(form.einmal))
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
    // such a statement is not run at all. A number beyond a count stops the
    // building at once with the overflow of its conversion.
    bool allNumbers = true;
    auto number = [&](const QString& text, bool emptyAsZero, bool zeroAsNull) {
        const std::optional<QString> n = boxSqlNumber(text, emptyAsZero, zeroAsNull);
        if (!n)
            allNumbers = false;
        return n.value_or(QString());
    };
    // The two boxes written from their leading number ("12K" gives 12, a
    // text without one 0), as their arrows read them.
    auto leading = [&](const QString& text) {
        return countText(typedNumber(text).value_or(TypedNumber{}));
    };

    QString s = QStringLiteral("Update ");
    s += three ? QStringLiteral(" Timer3 SET ") : QStringLiteral(" Timer2 SET ");
    // Without a selected candidate the stored object stays as it is.
    if (form.candidate)
        s += (three ? QStringLiteral("BildNr = ") : QStringLiteral("DateiNr = ")) +
             QString::number(*form.candidate) + QStringLiteral(", ");
    s +=
        QStringLiteral("Haeufigkeit = ") + QString::number(form.haeufigkeit) + QStringLiteral(", ");
    s += QStringLiteral("Taeglich = ") + QString::number(form.taeglich) + QStringLiteral(", ");
    s += QStringLiteral("TaeglichTageAlle = ") + number(form.taeglichTageAlle, true, false) +
         QStringLiteral(", ");
    if (form.taeglich == 1)
        s += QStringLiteral("TaeglichTageEinzel = ") + SqlQuote(form.taeglichTageEinzel) +
             QStringLiteral(", ");
    else
        s += QStringLiteral("TaeglichTageEinzel = NULL, ");
    s += QStringLiteral("WoechentlichWochenAlle = ") + leading(form.woechentlichWochenAlle) +
         QStringLiteral(", ");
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
    s += QStringLiteral("MonatlichTageAmMonateAlle=") + leading(form.monatlichTageAmMonateAlle) +
         QStringLiteral(", ");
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
    s += QStringLiteral("GesamtZeit =") + number(form.gesamtZeit, true, false) +
         QStringLiteral(", ");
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
