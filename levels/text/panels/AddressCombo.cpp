/*
 * Fills the editable address combo from the customer table, in German order, with each person's
 * idKunde as item data. init_Patient reloads every row through addSorted and then restores the
 * earlier selection by that id. patientText and clearPatient read and reset what is shown.
 */
#include "AddressCombo.h"

#include "Database.h"
#include "Globals.h"
#include "Prompt.h"
#include "TextUtil.h"

#include <QLineEdit>
#include <exception>

namespace zerin {

namespace {

// Null or invalid fields read as an empty text, so a missing part only leaves blanks in the entry.
QString fieldText(const Recordset& rs, const QString& name)
{
    const QVariant value = rs.value(name);
    return value.isNull() || !value.isValid() ? QString() : value.toString();
}

} // namespace

AddressCombo::AddressCombo(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("Patient"));
    setEditable(true);
    // NoInsert keeps a typed text out of the entries; it stays only in the edit line.
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
}

QString AddressCombo::entryText(const QString& surname, const QString& firstName,
                                const QString& birthday)
{
    // Example: surname "Abc" with no first name and no birthday gives "Abc" followed by four
    // blanks, trimmed to "Abc". A missing middle part keeps its blanks inside the text.
    return (surname + u' ' + firstName + QStringLiteral("   ") + birthday).trimmed();
}

void AddressCombo::addSorted(const QString& text, qint32 idKunde)
{
    // The combo sorts as the lists do: German order, letter case aside. After
    // the entries of equal text, so equal texts keep the query's order.
    int at = count();
    // Insert before the first entry that sorts after the new text; if there is none, the entry
    // goes at the end.
    for (int i = 0; i < count(); ++i) {
        if (compareGermanText(text, itemText(i)) < 0) {
            at = i;
            break;
        }
    }
    insertItem(at, text, idKunde);
}

void AddressCombo::init_Patient()
{
    // The selection is remembered by idKunde, not by index, because clear() and the sorted reload
    // move the entries.
    const bool hadSelection = currentIndex() >= 0;
    const QVariant remembered = hadSelection ? itemData(currentIndex()) : QVariant();
    try {
        clear();
        RecordsetPtr rs;
        if (OpenRecordset(
                rs,
                QStringLiteral("SELECT idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag FROM ") +
                    gstrKundeTable + QStringLiteral(" ORDER BY dtZuname;")) == QueryStatus::Rows) {
            for (; !rs->eof(); rs->moveNext()) {
                addSorted(entryText(fieldText(*rs, QStringLiteral("dtZuname")),
                                    fieldText(*rs, QStringLiteral("dtVorname")),
                                    fieldText(*rs, QStringLiteral("dtGeburtstag"))),
                          rs->value(QStringLiteral("idKunde")).toInt());
            }
        }
        setCurrentIndex(-1);
        if (hadSelection && count() > 0) {
            // findData gives -1 when the person is gone, which leaves nothing selected.
            const int at = findData(remembered);
            setCurrentIndex(at);
        }
        // With no entry selected the edit text is emptied too, so a text the user typed does not
        // survive a reload.
        if (currentIndex() < 0)
            clearEditText();
    } catch (const std::exception& e) {
        showError(e);
    }
}

QString AddressCombo::patientText() const
{
    return currentText();
}

void AddressCombo::clearPatient()
{
    setCurrentIndex(-1);
    clearEditText();
}

} // namespace zerin
