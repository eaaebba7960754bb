#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace zerin::test {

// The recurring-timer tests judge wall-clock seconds; they run in one fixed
// time zone so that days around a change of summer time behave alike on every
// machine.
inline const bool kBerlinTime = [] {
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    tzset();
    return true;
}();

} // namespace zerin::test
