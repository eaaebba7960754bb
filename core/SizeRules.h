#pragma once

#include <QString>

namespace zerin {

// Every sized text column holds at most its declared number of characters;
// the database refuses a longer value with a text that names the field, as
// the user knows it from the window that writes it. These are the words of
// that refusal: the schema's rules use them, and a window whose field only it
// can name (which slot, the terms of which object) names it while it writes.

// The refusal of a value longer than `size` characters for `field`.
QString sizeRuleRefusal(const QString& field, int size);

// The field the rule of `column` names: the label of the window that writes
// the column, where one label stands for it wherever it is written ("PLZ" for
// the address book's dtPLZ, "Einzelne Tage" for the recurring timers'
// TaeglichTageEinzel); else the column's own name.
QString sizeRuleField(const QString& column);

// The terms of a named file object, as the lists of terms head them.
QString termFieldLabel(const QString& objectName);
// Slot `slot` (1 to 12) of a named picture object.
QString slotFieldLabel(int slot, const QString& objectName);

// While it stands, the refusal for `column` names the field `label` instead.
// Labels nest; the one made last counts.
class RefusedFieldLabel final
{
public:
    RefusedFieldLabel(const QString& column, const QString& label);
    ~RefusedFieldLabel();
    RefusedFieldLabel(const RefusedFieldLabel&) = delete;
    RefusedFieldLabel& operator=(const RefusedFieldLabel&) = delete;
};

// SQLite's text of a failed statement; a size rule's refusal with the field
// named by the label that stands for its column.
QString withRefusedFieldLabel(const QString& text);

} // namespace zerin
