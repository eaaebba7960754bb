#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <optional>

class QCollator;

namespace zerin {

// Line ends: the program stores and sends CR LF; Qt's text widgets give and
// take "\n". Convert at the widget boundary.
QString toCrLf(const QString& text);   // lone LF or CR -> CR LF
QString fromCrLf(const QString& text); // CR LF and lone CR -> LF

// Upper and lower case character by character, so that a character keeps its
// length ("ß" stays "ß", where QString::toUpper gives "SS").
QString vbUCase(const QString& text);
QString vbLCase(const QString& text);
// One character, for callers that walk a text character by character.
QChar vbUCase(QChar c);

// VB's Trim: blanks (code 32) removed at both ends; tabs and other spacing
// characters stay.
QString vbTrim(const QString& text);

// The characters of a text as a reader sees them, each whole: a letter with
// its combining accents, a character made of two code units, a flag, an
// emoji joined of several, CR LF.
QStringList graphemes(const QString& text);

// The first `length` characters of a text, as a column of that size holds
// them: one fewer where the cut would split a character made of two code
// units, so that no half of it is stored.
QString leftWhole(const QString& text, qsizetype length);
QChar vbLCase(QChar c);

// Rounding half to even, as the program's arithmetic has always rounded
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);
// The same as a whole number; NaN gives 0 and values beyond the range of qint64
// give its nearest end.
qint64 roundHalfEvenToInt(double value);

// The leading number of a text, locale-independent: blanks, tabs and line ends
// are skipped anywhere, a point is the decimal sign, "&H" and "&O" introduce hex
// and octal; reading stops at the first character that fits no number.
// "12K" -> 12, " 1 2 3" -> 123, "abc" -> 0, "2.5e2x" -> 250.
double vbVal(const QString& text);

// The "whole number" of a setting's text: its leading number (vbVal) rounded
// half to even. "2.5" -> 2, "3.5" -> 4, "abc" -> 0.
qint64 vbWholeNumber(const QString& text);

// A value converted to a whole number as a conversion function does it:
// Empty gives 0, a number or a numeric text (user locale) is rounded half to
// even, anything else gives no value (a type mismatch).
std::optional<qint64> vbCLng(const QVariant& value);

// Reads a value as a number the way a user may type it: in the user's locale
// (decimal comma and grouping in German), else in the C locale; leading and
// trailing blanks are allowed. No value for an empty text, Null or anything that
// is no number. Numbers and booleans pass as they are.
std::optional<double> parseNumeric(const QVariant& value);
bool isNumeric(const QVariant& value);

// Null as read from the database: a valid variant that is null. An invalid
// QVariant() stands for a value never set ("Empty"), which counts as 0 or "".
QVariant dbNull();
bool isDbNull(const QVariant& value);

// True for Empty, Null and an empty text.
bool isEmptyValue(const QVariant& value);

// The text of a value, "" for Null.
QString textOf(const QVariant& value);

// Text in German order, letter case aside: the order of the database's text
// columns and of every list that sorts by text, so a list the user re-sorts
// agrees with the order the database gave it. Negative, 0 or positive as for
// QString::compare.
int compareGermanText(const QString& a, const QString& b);
// A collator of that order, for those that need their own (one per database
// connection).
QCollator germanTextCollator();

// The description an exception carries, as the user reads it. Every text the
// program throws is UTF-8 (its own literals, QString::toStdString, SQLite's
// messages), so it is read as UTF-8 and not in the local 8-bit encoding, which
// would garble every umlaut where that encoding is not UTF-8.
QString errorText(const std::exception& e);

} // namespace zerin
