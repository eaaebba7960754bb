#pragma once

#include <QString>

namespace zerin {

// The program's settings file, read and written by the rules of Windows profile
// files: section and key names without regard to case, blanks around keys and
// values ignored, one pair of quotes around a value dropped, lines the program
// does not know kept as they are. A missing file, section or key reads as the
// empty text; at most 499 characters of a value come back. The file is written
// as UTF-8; one that is not valid UTF-8 (an old Windows file) is read as
// Windows-1252. Of two sections with the same name only the first counts.

QString ReadIni(const QString& file, const QString& section, const QString& key);

// Writes the key into the section, creating the file and the section when they
// are missing. The file is replaced in one step, so a failed write leaves the
// old file whole. False when the file could not be written (a read-only file
// or folder included); line breaks inside the value are written as blanks.
bool WriteIni(const QString& file, const QString& section, const QString& key,
              const QString& value);

} // namespace zerin
