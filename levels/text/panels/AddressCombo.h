#pragma once

#include <QComboBox>

namespace zerin {

// The address combo `Patient`: one entry per person of the address table,
// sorted by text (German order, letter case aside), the person's idKunde as
// item data. The user may also type a text of his own.
class AddressCombo final : public QComboBox
{
    Q_OBJECT

public:
    explicit AddressCombo(QWidget* parent = nullptr);

    // Reloads the persons and selects the remembered person again when it is
    // still there; otherwise no entry is selected.
    void init_Patient();

    // The text shown in the combo (the default name of a saved analysis).
    QString patientText() const;
    // No entry selected and an empty text.
    void clearPatient();

    // The display text of one person: surname, blank, first name, three
    // blanks, birthday, without blanks at both ends.
    static QString entryText(const QString& surname, const QString& firstName,
                             const QString& birthday);

private:
    void addSorted(const QString& text, qint32 idKunde);
};

} // namespace zerin
