/*
 * Saves and restores several splitters' states as one semicolon-joined text; both calls need the
 * splitters in the same order.
 */
#include "SplitterLayout.h"

#include <QSplitter>
#include <QStringList>

namespace zerin {

QString splitterLayout(const QList<QSplitter*>& splitters)
{
    QStringList parts;
    for (const QSplitter* s : splitters)
        parts << QString::fromLatin1(s->saveState().toBase64());
    return parts.join(u';');
}

bool restoreSplitterLayout(const QString& text, const QList<QSplitter*>& splitters)
{
    const QStringList parts = text.split(u';');
    if (parts.size() != splitters.size())
        return false;
    bool ok = true;
    qsizetype i = 0;
    for (QSplitter* s : splitters)
        ok = s->restoreState(QByteArray::fromBase64(parts.at(i++).toLatin1())) && ok;
    return ok;
}

} // namespace zerin
