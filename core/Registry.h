#pragma once

#include <QString>

namespace zerin {

// Per-user values under the program's key (application "ZERIN", section
// "Settings"): the layouts of the level windows.

// The stored text, or `defaultValue` when none is stored. A value stored as the
// empty text reads as the empty text.
QString GetRegSetting(const QString& application, const QString& section, const QString& key,
                      const QString& defaultValue);

// False when the value could not be stored.
bool SaveRegSetting(const QString& application, const QString& section, const QString& key,
                    const QString& value);

} // namespace zerin
