/*
 * Reads and writes per-user text values through QSettings, under a fixed organisation and the
 * given application name, with each section as a settings group; every call opens its own
 * QSettings.
 */
#include "Registry.h"

#include <QSettings>

namespace zerin {

namespace {
const QString kOrganisation = QStringLiteral("zup");
}

QString GetRegSetting(const QString& application, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    QSettings settings(kOrganisation, application);
    settings.beginGroup(section);
    if (!settings.contains(key))
        return defaultValue;
    return settings.value(key).toString();
}

bool SaveRegSetting(const QString& application, const QString& section, const QString& key,
                    const QString& value)
{
    QSettings settings(kOrganisation, application);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    // sync writes now, so that status reports whether the write succeeded.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace zerin
