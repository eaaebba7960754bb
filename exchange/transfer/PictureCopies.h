#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zerin {

// One entry of the copy cache: the file as its key, and the name of its copy.
struct clsFileNames
{
    QString File;
    QString FileName;
};

// The picture files copied in one pass (one export, or the slots of one
// imported object), so a file named by several slots is copied once and every
// slot names the same copy.
class CopyCache
{
public:
    // The copy's name of the first entry whose key equals `key` (blanks at both
    // ends removed, letter case ignored); empty when there is none.
    QString GetCopiedFileName(const QString& key) const;
    void add(const QString& file, const QString& fileName)
    {
        m_entries.push_back({file, fileName});
    }
    const std::vector<clsFileNames>& entries() const { return m_entries; }

private:
    std::vector<clsFileNames> m_entries;
};

// A file name split at its last ".": the base before it, the extension from it
// on (with the "."). No value when the name has no ".".
struct NameParts
{
    QString base;
    QString extension;
};
std::optional<NameParts> splitFileName(const QString& name);

// The name part of a slot's path, which may be written with "\" or "/".
QString slotFileName(const QString& path);

// The first candidate that nothing in the folder occupies (no file, folder or
// link of that name): `first`, then base~1.ext, base~2.ext and so on.
QString freeFileName(const QString& folder, const QString& first, const NameParts& parts);

// A picture name read from an exchange file names a file beside it only when it
// is a plain file name: not empty, no "/" or "\", not "." or "..", no control
// characters.
bool isPlainFileName(const QString& name);

// Copies one picture file of a slot into the export folder under a free name
// and returns that name; empty (after telling the user why, where there is a
// reason to tell) when the file was not copied.
QString ExportBildFile(CopyCache& cache, const QString& source, const QString& folder);

// Copies a picture named in an exchange file from the exchange file's folder
// into the picture store under a free name and returns the copy's full path;
// empty when the file was not copied. `importPath` is the exchange file's path,
// `store` the picture store folder.
QString ImportBildFile(CopyCache& cache, const QString& storedName, const QString& importPath,
                       const QString& store);

} // namespace zerin
