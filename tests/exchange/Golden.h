#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zerin::test {

// The expected bytes of a golden file. With ZERIN_WRITE_GOLDEN set in the
// environment the actual bytes are written in its place first (to make a new
// golden file, which is then read and checked by eye before it is committed).
inline QByteArray golden(const QString& path, const QByteArray& actual)
{
    if (qEnvironmentVariableIsSet("ZERIN_WRITE_GOLDEN")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace zerin::test
