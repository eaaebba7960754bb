#pragma once

#include <QLocale>

namespace zerin {

// The user's regional settings: how numbers and dates typed by the user are
// read and shown. The system locale unless a test or the start-up sets another.
QLocale userLocale();
void setUserLocale(const QLocale& locale);
void resetUserLocale();

} // namespace zerin
