#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zerin {

// The computer's name, empty when it has none.
QString ComputerName();
// Makes ComputerName() answer `name` instead of asking the system, so tests can
// stand in a computer without a name; std::nullopt asks the system again.
void setComputerNameOverride(const std::optional<QString>& name);

// The shell's file operations as the start-up uses them.
inline constexpr int FO_MOVE = 1;
inline constexpr int FO_COPY = 2;
inline constexpr int FO_DELETE = 3;
inline constexpr int FO_RENAME = 4;

// Copies a folder (with everything in it) or a file into the destination
// folder, overwriting files of the same name; symbolic links are not copied.
// Only FO_COPY is supported; the confirm and progress flags are accepted for the
// callers' sake. True when everything was copied; false (and nothing copied)
// when the source would be copied onto or into itself.
bool ShellFileOp(int operation, const QString& source, const QString& destination, bool confirm,
                 bool progress);

// Removes files or folders; with allowUndo they go to the trash. An entry may
// hold several paths separated by NUL characters. With confirm the user is
// asked first; with showErrors a failure is reported. True when all of them are
// gone; false when there is no path, the user says no or one is left.
bool ShellDelete(const QStringList& paths, bool allowUndo, bool showProgress, bool confirm,
                 bool simpleProgress, bool showErrors);

// The text before its first NUL character; the whole text when it has none.
QString StripAtNull(const QString& text);

} // namespace zerin
