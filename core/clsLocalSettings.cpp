/*
 * Answers the program's regional-settings questions from userLocale() on every call, so nothing is
 * cached. The patterns come from Qt's locale formats and are reworked by local helpers: the short
 * date gets a four-digit year, and the long time loses its zone letters. The language identifier
 * is looked up in a small fixed table keyed on language and territory. gobjLocalSettings hands out
 * one function-local static instance.
 */
#include "clsLocalSettings.h"

#include "UserLocale.h"

namespace zerin {

namespace {

// One row of the identifier table: a language and territory pair and the identifier returned for
// it.
struct LanguageId
{
    QLocale::Language language;
    QLocale::Territory territory;
    qint16 id;
};

// The Windows identifiers of the languages the program is likely to meet.
constexpr LanguageId kLanguageIds[] = {
    {QLocale::German, QLocale::Germany, 0x0407},
    {QLocale::German, QLocale::Switzerland, 0x0807},
    {QLocale::German, QLocale::Austria, 0x0C07},
    {QLocale::German, QLocale::Luxembourg, 0x1007},
    {QLocale::German, QLocale::Liechtenstein, 0x1407},
    {QLocale::English, QLocale::UnitedStates, 0x0409},
    {QLocale::English, QLocale::UnitedKingdom, 0x0809},
    {QLocale::French, QLocale::France, 0x040C},
    {QLocale::Italian, QLocale::Italy, 0x0410},
    {QLocale::Spanish, QLocale::Spain, 0x0C0A},
    {QLocale::Dutch, QLocale::Netherlands, 0x0413},
};

// Removes Qt's time-zone letters (t, outside quoted text) with the blanks
// before them: the program's times are wall-clock times without a zone.
QString withoutTimeZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote itself is still copied, so literal text keeps its quotes, and a t inside
        // quotes stays.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            // Drops the blanks that stood between the time and the zone, e.g. "HH:mm:ss t" becomes
            // "HH:mm:ss".
            while (out.endsWith(u' '))
                out.chop(1);
            continue;
        }
        out += c;
    }
    // trimmed also removes the blank left at the start when a zone letter led the pattern: "t
    // HH:mm" gives "HH:mm".
    return out.trimmed();
}

} // namespace

QLocale clsLocalSettings::locale()
{
    return userLocale();
}

void clsLocalSettings::ReplaceNoCase(QString& text, const QString& search,
                                     const QString& replacement)
{
    // An empty search is left alone; it would otherwise be found at every position.
    if (search.isEmpty())
        return;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(search, start, Qt::CaseInsensitive);
        if (at < 0)
            return;
        text = text.left(at) + replacement + text.mid(at + search.size());
        // Resuming behind the inserted text keeps a replacement that contains the search from
        // matching again. For "dd.MM.yy", "yy" is found at 6, the text becomes "dd.MM.YYYY" and
        // the search resumes at 10, the end.
        start = at + replacement.size();
    }
}

QString clsLocalSettings::widenYear(const QString& shortDatePattern)
{
    QString f = shortDatePattern;
    // The YYYY check keeps a four-digit year from widening again: "yyyy" would otherwise become
    // "YYYYYYYY".
    if (!f.contains(QStringLiteral("YYYY"), Qt::CaseInsensitive))
        ReplaceNoCase(f, QStringLiteral("YY"), QStringLiteral("YYYY"));
    return f;
}

QString clsLocalSettings::DateFormat() const
{
    return widenYear(locale().dateFormat(QLocale::ShortFormat));
}

QString clsLocalSettings::TimeFormat() const
{
    // The long time format is used for its seconds; withoutTimeZone then strips the zone.
    return withoutTimeZone(locale().timeFormat(QLocale::LongFormat));
}

QString clsLocalSettings::NumberFormat() const
{
    const QString decimal = DecimalSpecifier();
    const QString thousands = ThousandSpecifier();
    // If either separator is empty, the result is an empty pattern rather than one missing a
    // separator.
    if (decimal.isEmpty() || thousands.isEmpty())
        return {};
    return QStringLiteral("###") + thousands + QStringLiteral("###") + decimal +
           QStringLiteral("######");
}

QString clsLocalSettings::ThousandSpecifier() const
{
    return locale().groupSeparator();
}

QString clsLocalSettings::DecimalSpecifier() const
{
    return locale().decimalPoint();
}

QString clsLocalSettings::CurrencySpecifier() const
{
    return locale().currencySymbol();
}

qint16 clsLocalSettings::SysLanguageID() const
{
    const QLocale l = locale();
    // Language and territory must both match, so German in Belgium, for instance, finds no row and
    // gives 0.
    for (const LanguageId& entry : kLanguageIds) {
        if (entry.language == l.language() && entry.territory == l.territory())
            return entry.id;
    }
    return 0;
}

QString clsLocalSettings::SysLanguageName() const
{
    const QLocale l = locale();
    QString name = l.nativeLanguageName();
    const QString country = l.nativeTerritoryName();
    // The brackets are added only when Qt knows a native territory name.
    if (!country.isEmpty())
        name += QStringLiteral(" (") + country + u')';
    // The limit counts QString characters, i.e. UTF-16 units.
    return name.left(50);
}

// The regional settings' abbreviations are the names as they stand alone
// ("Dez", "Mo"), not the forms written inside a date ("Dez.", "Mo.").
QString clsLocalSettings::ShortMonthName(qint16 iMonthNum) const
{
    return locale().standaloneMonthName(iMonthNum, QLocale::ShortFormat);
}

QString clsLocalSettings::MonthName(qint16 iMonthNum) const
{
    return locale().monthName(iMonthNum, QLocale::LongFormat);
}

QString clsLocalSettings::ShortDayName(qint16 iDayNum) const
{
    // Qt numbers days 1 = Monday to 7 = Sunday, the same as iDayNum.
    return locale().standaloneDayName(iDayNum, QLocale::ShortFormat);
}

QString clsLocalSettings::DayName(qint16 iDayNum) const
{
    return locale().dayName(iDayNum, QLocale::LongFormat);
}

QString clsLocalSettings::Country() const
{
    // territoryToString gives Qt's English territory name whatever the locale's language.
    return QLocale::territoryToString(locale().territory());
}

QString clsLocalSettings::LanguageName() const
{
    return locale().nativeLanguageName();
}

QString clsLocalSettings::NativeCountryName() const
{
    return locale().nativeTerritoryName();
}

QString clsLocalSettings::PositiveSign() const
{
    return locale().positiveSign();
}

QString clsLocalSettings::NegativeSign() const
{
    return locale().negativeSign();
}

clsLocalSettings& gobjLocalSettings()
{
    // Built on the first call and kept for the rest of the run; it holds no data, since every
    // property reads userLocale().
    static clsLocalSettings settings;
    return settings;
}

} // namespace zerin
