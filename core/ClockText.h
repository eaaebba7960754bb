#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zerin {

// A date and time as the status-bar clock shows it: the short date with a
// four-digit year, a blank and the long time without a zone name, in the
// locale's own patterns (German: "13.12.2024 14:05:33"). A value exactly at
// midnight shows the date alone.
QString generalDateText(const QDateTime& value, const QLocale& locale);

} // namespace zerin
