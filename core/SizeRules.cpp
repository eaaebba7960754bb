/*
 * Builds the German wording of a size rule's refusal and lets a window rename the field in that
 * wording while a RefusedFieldLabel stands. Each RefusedFieldLabel pushes its column and label
 * onto one shared stack when made and pops it when destroyed. withRefusedFieldLabel searches that
 * stack from the newest entry and swaps the label into a matching refusal.
 */
#include "SizeRules.h"

#include <QHash>
#include <utility>
#include <vector>

namespace zerin {

namespace {

// The labels of the standing RefusedFieldLabel objects, by column, in the
// order they were made.
std::vector<std::pair<QString, QString>>& standingLabels()
{
    // A function-local static, so the stack exists before the first label is constructed.
    static std::vector<std::pair<QString, QString>> labels;
    return labels;
}

QString namedField(const QString& field)
{
    return QStringLiteral("Das Feld „%1“").arg(field);
}

} // namespace

QString sizeRuleRefusal(const QString& field, int size)
{
    return namedField(field) + QStringLiteral(" fasst höchstens %1 Zeichen").arg(size);
}

QString sizeRuleField(const QString& column)
{
    static const QHash<QString, QString> labels = {
        // The address book, by its labels without the colon.
        {QStringLiteral("dtZuname"), QStringLiteral("Name/Adresse")},
        {QStringLiteral("dtVorname"), QStringLiteral("Vorname(n)")},
        {QStringLiteral("dtStrasse"), QStringLiteral("Straße")},
        {QStringLiteral("dtPLZ"), QStringLiteral("PLZ")},
        {QStringLiteral("dtOrt"), QStringLiteral("Ort")},
        {QStringLiteral("dtTelefon"), QStringLiteral("Telefon")},
        {QStringLiteral("dtTelefax"), QStringLiteral("Telefax")},
        {QStringLiteral("dtEMail"), QStringLiteral("E-Mail")},
        {QStringLiteral("dtGeburtstag"), QStringLiteral("Geburtsdatum")},
        // The recurring-entry editor's option that the single days belong to.
        {QStringLiteral("TaeglichTageEinzel"), QStringLiteral("Einzelne Tage")},
    };
    // Unlisted columns fall back to their own name, e.g. "dtFax" gives "dtFax".
    return labels.value(column, column);
}

QString termFieldLabel(const QString& objectName)
{
    return QStringLiteral("Datei-Objekt von ‚%1‘").arg(objectName);
}

QString slotFieldLabel(int slot, const QString& objectName)
{
    return QStringLiteral("Bild %1 von ‚%2‘").arg(slot).arg(objectName);
}

RefusedFieldLabel::RefusedFieldLabel(const QString& column, const QString& label)
{
    standingLabels().emplace_back(column, label);
}

RefusedFieldLabel::~RefusedFieldLabel()
{
    // Pops the newest entry, not necessarily this object's, so labels must be destroyed in reverse
    // order of construction.
    standingLabels().pop_back();
}

QString withRefusedFieldLabel(const QString& text)
{
    const auto& labels = standingLabels();
    for (auto it = labels.crbegin(); it != labels.crend(); ++it) {
        // For column dtPLZ with label "PLZ Ausland", "Das Feld „PLZ“ fasst höchstens 5 Zeichen"
        // becomes "Das Feld „PLZ Ausland“ fasst höchstens 5 Zeichen". The newest matching label
        // wins.
        const QString named = namedField(sizeRuleField(it->first));
        if (text.startsWith(named))
            return namedField(it->second) + text.mid(named.size());
    }
    // Text that matches no standing column's prefix is returned unchanged.
    return text;
}

} // namespace zerin
