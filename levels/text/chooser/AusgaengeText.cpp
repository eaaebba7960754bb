#include "AusgaengeText.h"

#include "TextUtil.h"

namespace zerin {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString AusgaengeText::pseudoEntry()
{
    return QStringLiteral("Ausgänge");
}

QString AusgaengeText::entry(const QString& name, const QString& vorname, const QString& geburtstag)
{
    const QString withVorname = vbTrim(name + u' ' + vorname);
    return vbTrim(withVorname + u' ' + geburtstag);
}

QString AusgaengeText::addEntry(const QString& text, const QString& entry)
{
    // A plain substring test: an address held as part of a longer line counts
    // as present, so a surname alone is not added beside "surname first name".
    if (text.contains(entry, Qt::CaseSensitive))
        return text;
    QString result = text;
    if (!result.isEmpty() && !result.endsWith(kCrLf))
        result += kCrLf;
    return result + entry;
}

QStringList AusgaengeText::addressLines(const QString& text)
{
    // Each line ends at a CR; the LF behind it is stepped over.
    const QString all = text + u'\r';
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = all.indexOf(u'\r', start);
        if (cr < 0)
            break;
        const QString line = vbTrim(all.mid(start, cr - start));
        if (!line.isEmpty())
            lines << line;
        start = cr + 2;
        if (start >= all.size())
            break;
    }
    return lines;
}

void AusgaengeSort::click(int clickedColumn)
{
    if (column == clickedColumn && ascending) {
        ascending = false;
        return;
    }
    column = clickedColumn;
    ascending = true;
}

} // namespace zerin
