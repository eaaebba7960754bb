#pragma once

// What every test of the program's windows starts from and leaves behind: no
// window known from an earlier test, the user's settings files in the test's
// own data folder and a German user.

#include "TestFolder.h"
#include "UserLocale.h"
#include "WindowRegistry.h"

#include <QLocale>
#include <QSettings>

namespace zerin::test {

inline void beginWindowTest(const TestFolder& folder)
{
    WindowRegistry::instance().clear();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    setUserLocale(QLocale(QLocale::German, QLocale::Germany));
}

inline void endWindowTest()
{
    WindowRegistry::instance().clear();
    resetUserLocale();
}

} // namespace zerin::test
