#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zerin {

// Stores an analysis list as a file object shared by the levels 1, 2, 4, 6
// and 7 (a Datei row whose BE is empty, black on white, with one term per
// entry in list order).
class AnalysisStore
{
public:
    // The number of a shared file object of this name (letter case aside),
    // if there is one. Objects of level 5 are not looked at.
    static std::optional<qint32> findShared(const QString& name);

    // Replaces the shared objects of this name (with their terms) by a new one
    // holding `terms`, all in one transaction: when any statement fails,
    // nothing is changed. The new object's number, or no value after a failure
    // (which the database helpers have shown).
    static std::optional<qint32> save(const QString& name, const QStringList& terms);
};

} // namespace zerin
