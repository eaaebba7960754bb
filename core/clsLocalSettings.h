#pragma once

#include <QLocale>
#include <QString>

namespace zerin {

// Answers questions about the user's regional settings (userLocale()). It keeps
// nothing: every property asks afresh, so a change of the settings shows at the
// next read.
//
// Pattern letters differ by property. DateFormat is a short-date pattern of the
// regional settings (m = month, letters without regard to case) for
// formatPatternDate and the date boxes; never hand it to QDate::toString, which
// reads "mm" as minutes. TimeFormat is a pattern for QTime::toString.
class clsLocalSettings
{
public:
    // The short-date pattern with its year widened to four digits:
    // "dd.MM.yy" -> "dd.MM.YYYY", "M/d/yy" -> "M/d/YYYY"; a pattern with a
    // four-digit year stays as it is.
    QString DateFormat() const;
    // The time pattern with seconds and without a time zone, e.g. "HH:mm:ss".
    QString TimeFormat() const;
    // "###" + thousands separator + "###" + decimal separator + "######".
    QString NumberFormat() const;
    QString ThousandSpecifier() const;
    QString DecimalSpecifier() const;
    QString CurrencySpecifier() const;
    // The Windows language identifier of the settings' language and country
    // (0x0407 German, Germany; 0x0409 English, United States; ...), 0 for one
    // that has none here.
    qint16 SysLanguageID() const;
    // The language's own name with its country's own name in brackets, at most
    // 50 characters: "Deutsch (Deutschland)".
    QString SysLanguageName() const;
    // iMonthNum 1 to 12.
    QString ShortMonthName(qint16 iMonthNum) const;
    QString MonthName(qint16 iMonthNum) const;
    // iDayNum 1 = Monday to 7 = Sunday.
    QString ShortDayName(qint16 iDayNum) const;
    QString DayName(qint16 iDayNum) const;
    // The country's English name.
    QString Country() const;
    // The language's own name.
    QString LanguageName() const;
    // The country's own name.
    QString NativeCountryName() const;
    QString PositiveSign() const;
    QString NegativeSign() const;

    // Replaces every `search` in `text` by `replacement`, without regard to
    // case; the search goes on behind each inserted text.
    static void ReplaceNoCase(QString& text, const QString& search, const QString& replacement);
    // DateFormat's rule on a given short-date pattern: unless it holds "yyyy"
    // (any case), every "yy" (any case) becomes "YYYY".
    static QString widenYear(const QString& shortDatePattern);

private:
    static QLocale locale();
};

// The program's one instance.
clsLocalSettings& gobjLocalSettings();

} // namespace zerin
