#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zerin::test {

// A temporary data folder for one test: the program's globals point into it
// while it lives (data folder, INI file, database path and password).
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    QString path() const; // ends with "/"
    QString file(const QString& name) const;
    QString databasePath() const;

private:
    QTemporaryDir m_dir;
};

} // namespace zerin::test
