/*
 * Turns one recurring timer entry into the eight texts of its list row: the object names, start,
 * end, frequency, per-day rule, run length and the two address fields. Each column function reads
 * only the entry's fields. Dates and times also use a ColumnFormats, which ColumnFormats::local
 * builds from the user's regional settings. An empty stored number becomes empty text through
 * stored, so a rule with no stored interval still reads, for example, "Alle  Tag(e)". The weekday
 * and ordinal tables below are indexed by stored codes, and only after a range check.
 */
#include "RecurringColumnTexts.h"

#include "DateText.h"
#include "TextUtil.h"
#include "clsLocalSettings.h"

namespace zerin {

namespace {

// A stored number as text, empty when the value is empty.
QString stored(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QString();
}

// True only when a value is stored and equals the given code; an empty field matches no code.
bool is(const std::optional<qint64>& stored, qint64 value)
{
    return stored && *stored == value;
}

QString timeText(const std::optional<QTime>& value, const ColumnFormats& formats)
{
    // The time is written with QTime pattern letters; an absent time gives empty text.
    return value ? value->toString(formats.timePattern) : QString();
}

// A part of the object list read as a whole number; none when it is not one.
std::optional<qint32> wholeNumber(const QString& part)
{
    const QString t = vbTrim(part);
    qsizetype i = 0;
    // An optional sign, then at least one digit: "+" alone, "" and "7x" all give none.
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k) {
        // isDigit also accepts digits of other scripts; the check above 127 keeps only ASCII
        // digits.
        if (!t.at(k).isDigit() || t.at(k).unicode() > 127)
            return std::nullopt;
    }
    bool ok = false;
    // toInt fails on values beyond qint32, so "3000000000" gives none as well.
    const qint32 value = t.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

// Indexed Monday first, like RecurringEntry::woechentlich.
const char* const kWeekdayShort[7] = {" Mo", " Di", " Mi", " Do", " Fr", " Sa", " So"};
// Indexed by monatlichTageAm, 0 to 3 for first to fourth and 4 for last.
const char* const kOrdinal[5] = {"1. ", "2. ", "3. ", "4. ", "letzten "};
// Indexed Sunday first, like the codes of monatlichTageAmTage.
const char* const kWeekdayName[7] = {"Sonntag ",    "Montag ",  "Dienstag ", "Mittwoch ",
                                     "Donnerstag ", "Freitag ", "Samstag "};

} // namespace

ColumnFormats ColumnFormats::local()
{
    return {gobjLocalSettings().DateFormat(), gobjLocalSettings().TimeFormat()};
}

QList<qint32> objectNumbers(const QString& dateiNrListe)
{
    QList<qint32> out;
    const QString text = vbTrim(dateiNrListe);
    if (text.isEmpty())
        return out;
    // The added carriage return makes the last part end at a CR too, so the loop needs no end
    // case. For "5\r\n7", cut is "5\r\n7\r": the parts are "5" (start moves to 3) and "7" (start
    // moves to 6, past the end).
    const QString cut = text + QChar(u'\r');
    qsizetype start = 0;
    while (start < cut.size()) {
        const qsizetype cr = cut.indexOf(u'\r', start);
        // Parts that are not whole numbers, and 0, are dropped here.
        if (const std::optional<qint32> n = wholeNumber(cut.mid(start, cr - start)); n && *n != 0)
            out << *n;
        // Whatever character follows the CR is skipped, not only a line feed.
        start = cr + 2; // the line feed after the carriage return is skipped
    }
    return out;
}

QString objectsText(const QString& dateiNrListe, const std::function<QString(qint32)>& nameOf)
{
    QString text;
    for (qint32 n : objectNumbers(dateiNrListe)) {
        // The separator goes before every name once the text holds something,
        // so an empty name between two others leaves two separators.
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += nameOf(n);
    }
    return text;
}

QString dateTimeText(const QDateTime& value, const ColumnFormats& formats)
{
    // The date uses the regional pattern letters through formatPatternDate, while the time uses
    // QTime letters.
    return formatPatternDate(value.date(), formats.datePattern) + QChar(u' ') +
           value.time().toString(formats.timePattern);
}

QString startText(const RecurringEntry& entry, const ColumnFormats& formats)
{
    return entry.anfangDatum ? dateTimeText(*entry.anfangDatum, formats) : QString();
}

QString endText(const RecurringEntry& entry, const ColumnFormats& formats)
{
    // Only whether EndeDatum is stored decides the text; the Enddatum flag is not read here.
    return entry.endeDatum ? dateTimeText(*entry.endeDatum, formats) : QStringLiteral("Endlos");
}

QString frequencyText(const RecurringEntry& e)
{
    if (!e.haeufigkeit)
        return {};
    // Codes 0 to 3 are daily to yearly; any other code gives empty text.
    switch (*e.haeufigkeit) {
    case 0: {
        QString text = QStringLiteral("Täglich, ");
        // A taeglich that is empty or other than 0 or 1 leaves just "Täglich, ".
        if (is(e.taeglich, 0))
            text +=
                QStringLiteral("Alle ") + stored(e.taeglichTageAlle) + QStringLiteral(" Tag(e)");
        else if (is(e.taeglich, 1))
            text += QStringLiteral("Einzelne Tage ") + e.taeglichTageEinzel;
        return text;
    }
    case 1: {
        QString text = QStringLiteral("Wöchentlich, Alle ") + stored(e.woechentlichWochenAlle) +
                       QStringLiteral(" Woche(n), ");
        // Flags run Monday to Sunday. For example, an interval of 2 with Mo and Fr set gives
        // "Wöchentlich, Alle 2 Woche(n),  Mo Fr", because each short name brings its own leading
        // blank.
        for (int i = 0; i < 7; ++i) {
            if (e.woechentlich[i] && *e.woechentlich[i] != 0)
                text += QString::fromLatin1(kWeekdayShort[i]);
        }
        return text;
    }
    case 2: {
        QString text = QStringLiteral("Monatlich, ");
        // A monatlich other than 0 or 1 leaves just "Monatlich, ".
        if (is(e.monatlich, 0)) {
            text += QStringLiteral("Alle ") + stored(e.monatlichMonateAlle) +
                    QStringLiteral(" Monat(e), am ") + stored(e.monatlichTageAlle) +
                    QStringLiteral(" Tag");
        } else if (is(e.monatlich, 1)) {
            text += QStringLiteral("Alle ") + stored(e.monatlichTageAmMonateAlle) +
                    QStringLiteral(" Monat(e), am ");
            // Codes outside 0 to 4 add no ordinal, and the text ends after "am ".
            if (e.monatlichTageAm && *e.monatlichTageAm >= 0 && *e.monatlichTageAm <= 4)
                text += QString::fromLatin1(kOrdinal[*e.monatlichTageAm]);
            if (e.monatlichTageAmTage && *e.monatlichTageAmTage >= 0 && *e.monatlichTageAmTage <= 6)
                text += QString::fromLatin1(kWeekdayName[*e.monatlichTageAmTage]);
        }
        return text;
    }
    case 3:
        // For day 24, month 12 and every 1 year this gives "Jährlich, Am 24 Tag, Im 12 Monat, Alle
        // 1 Jahr(e), ".
        return QStringLiteral("Jährlich, Am ") + stored(e.jaehrlichTageAlle) +
               QStringLiteral(" Tag, Im ") + stored(e.jaehrlichMonateAlle) +
               QStringLiteral(" Monat, Alle ") + stored(e.jaehrlichJahreAlle) +
               QStringLiteral(" Jahr(e), ");
    default:
        return {};
    }
}

QString perDayText(const RecurringEntry& e, const ColumnFormats& formats)
{
    if (!e.haeufigkeitProTag)
        return {};
    switch (*e.haeufigkeitProTag) {
    case 0:
        return QStringLiteral("Einmalig um ") + timeText(e.haeufigkeitProTagEinmal, formats);
    case 1: {
        QString text = QStringLiteral("Alle ");
        // The unit branches write 0 for an empty count, while the no-unit branch writes the empty
        // text of stored.
        const QString every = QString::number(e.haeufigkeitProTagJede.value_or(0));
        // Without a unit, the count stands with a blank and no unit word. A unit code other than 0
        // or 1 adds nothing after "Alle ".
        if (!e.haeufigkeitProTagEinheit)
            text += stored(e.haeufigkeitProTagJede) + QChar(u' ');
        else if (*e.haeufigkeitProTagEinheit == 0)
            text += every + QStringLiteral(" Minute(n)");
        else if (*e.haeufigkeitProTagEinheit == 1)
            text += every + QStringLiteral(" Stunde(n)");
        // With count 15, unit 0, 08:00 to 17:00 and pattern "HH:mm", this gives "Alle 15
        // Minute(n), von 08:00 bis 17:00".
        return text + QStringLiteral(", von ") + timeText(e.haeufigkeitProTagStart, formats) +
               QStringLiteral(" bis ") + timeText(e.haeufigkeitProTagEnde, formats);
    }
    case 2:
        return QStringLiteral("Endlos");
    default:
        return {};
    }
}

QString durationText(const RecurringEntry& e)
{
    // The whole-day rule and a missing unit both give a single blank, not empty text; an unknown
    // unit gives empty text.
    if (is(e.haeufigkeitProTag, 2) || !e.zeitEinheit)
        return QStringLiteral(" ");
    switch (*e.zeitEinheit) {
    case 0:
        return stored(e.gesamtZeit) + QStringLiteral(" Sekunden");
    case 1:
        return stored(e.gesamtZeit) + QStringLiteral(" Minuten");
    case 2:
        return stored(e.gesamtZeit) + QStringLiteral(" Stunden");
    default:
        return {};
    }
}

QString addressText(const QString& field)
{
    // The extra blank lets a trailing CR LF end as ", ". For example, "Str. 1\r\nOrt\r\n" becomes
    // "Str. 1, Ort,  ", then "Str. 1, Ort," after the trim, and "Str. 1, Ort" after the chop.
    QString joined = field + QChar(u' ');
    joined.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    QString text = vbTrim(joined);
    // Only one trailing comma is removed.
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

} // namespace zerin
