#pragma once

#include <QList>
#include <QString>

class QSplitter;

namespace zerin {

// A window's layout as one text for the registry: the states of its splitters
// in order, each in Base64, joined by ";".
QString splitterLayout(const QList<QSplitter*>& splitters);
// Gives the splitters the states of such a text; false when it does not hold
// one state for each of them or one does not fit (those keep their sizes).
bool restoreSplitterLayout(const QString& text, const QList<QSplitter*>& splitters);

} // namespace zerin
