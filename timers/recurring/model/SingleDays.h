#pragma once

#include <QString>
#include <bitset>

namespace zerin {

// The single days of the month of a daily entry ("TaeglichTageEinzel"), as the
// list's status and the day picker read them. Blanks, "-", ";" and "," all
// separate items alike, so "15-20" names the days 15 and 20, not a range. An
// item names day d only when it is d written in decimal without a leading
// zero: "05" names no day, nor does "32".
//
// Bit d (1 to 31) is set for every day named; bit 0 is never set.
using SingleDays = std::bitset<32>;

SingleDays parseSingleDays(const QString& text);

// True when the text names the day (1 to 31).
bool isSingleDay(const QString& text, int day);

} // namespace zerin
