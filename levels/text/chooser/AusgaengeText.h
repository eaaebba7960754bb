#pragma once

#include <QString>
#include <QStringList>

namespace zerin {

// The text rules of the output chooser, without a window. Texts are in the
// program's form: lines separated by CR LF.
class AusgaengeText final
{
public:
    // The pseudo-row at the head of the address list and the entry it adds.
    static QString pseudoEntry();

    // The entry of an address row from its name, first name and birthday,
    // joined by one blank each, with no blank left at either end (an address
    // without first name or birthday gets no doubled or trailing blank).
    static QString entry(const QString& name, const QString& vorname, const QString& geburtstag);

    // The text after adding an entry: unchanged when the entry occurs anywhere
    // in it (letter case counts, also inside a longer line); otherwise the
    // entry goes on a line of its own at the end, with no line break after it.
    static QString addEntry(const QString& text, const QString& entry);

    // The addresses a text holds: one per line, blanks trimmed, empty lines
    // skipped, in text order.
    static QStringList addressLines(const QString& text);
};

// Which column the address list is sorted by, and how. The list starts out
// counted as sorted ascending by the name column, though it keeps the order in
// which its rows came until a header is clicked.
struct AusgaengeSort
{
    int column = 1;
    bool ascending = true;

    // A click on a header: the same column sorted ascending turns descending;
    // anything else sorts ascending by the clicked column.
    void click(int clickedColumn);
};

} // namespace zerin
