#pragma once

#include "ostrapic_export.h"

#include <QString>
#include <functional>

namespace zerin::ostrapic {

// The one message the box can show (a picture that cannot be fitted) goes
// through a replaceable reporter, so that a host can show it through its own
// message service and tests can record it. The default shows a critical
// message box with an OK button.
using Reporter = std::function<void(const QString& title, const QString& text)>;

// Installs a reporter and returns the one it replaces; an empty reporter
// restores the default.
OSTRAPIC_EXPORT Reporter setReporter(Reporter reporter);

// Hands a failure text to the reporter, titled with the library's name.
void reportFailure(const QString& text);

} // namespace zerin::ostrapic
