#pragma once

// What the start-up tests share: a main window stand-in that records what the
// start-up asks of it, and small helpers over the data folder.

#include "IStartupHost.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zerin::test {

class RecordingHost final : public IStartupHost
{
public:
    // Every call in order: "description", "register", "show", "menu", "level n";
    // the tests add the boxes shown in between.
    QStringList log;
    QString description;

    void setDescription(const QString& text) override
    {
        description = text;
        log << QStringLiteral("description");
    }
    void registerAsMain() override { log << QStringLiteral("register"); }
    void showMain() override { log << QStringLiteral("show"); }
    void updateMenuStateForMain() override { log << QStringLiteral("menu"); }
    void openLevel(int level) override { log << QStringLiteral("level %1").arg(level); }
};

// One member of a ZIP archive made for a test.
struct ZipMember
{
    enum Kind
    {
        File,
        Folder,
        Symlink
    };
    QString name;
    QByteArray data; // the file's bytes, or a link's target
    Kind kind = File;
};

// Writes an archive; false when libzip refused.
bool writeZip(const QString& path, const QList<ZipMember>& members);

// Every path below a folder (relative, sorted) with each file's bytes, to see
// that nothing changed.
QStringList snapshot(const QString& folder);

} // namespace zerin::test
