/*
 * Keeps an optional locale override; userLocale returns it when set, else QLocale::system() read
 * afresh on each call.
 */
#include "UserLocale.h"

#include <optional>

namespace zerin {

namespace {
std::optional<QLocale> g_locale;
}

QLocale userLocale()
{
    return g_locale ? *g_locale : QLocale::system();
}

void setUserLocale(const QLocale& locale)
{
    g_locale = locale;
}

void resetUserLocale()
{
    g_locale.reset();
}

} // namespace zerin
