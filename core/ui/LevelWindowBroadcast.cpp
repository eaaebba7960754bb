#include "LevelWindowBroadcast.h"

#include "Database.h"
#include "ModZerin.h"
#include "Prompt.h"
#include "SqlLiterals.h"
#include "TextUtil.h"
#include "WindowRegistry.h"

#include <QPointer>
#include <QWidget>
#include <exception>

namespace zerin {

namespace {

bool isTextLevel(int level)
{
    return level >= 1 && level <= 7 && level != 3;
}

// The number at the head of a list key such as "12K".
qint32 keyNumber(const QString& key)
{
    return qint32(vbVal(key));
}

// Whether an object of the same kind other than `number` bears `name`, compared
// as the database compares names (letter case aside): picture objects among
// picture objects, file objects among those of the level's list.
QueryStatus nameHeldByAnother(bool pictures, qint32 level, const QString& name, qint32 number)
{
    RecordsetPtr rs;
    const QString own = QString::number(number);
    if (pictures)
        return OpenRecordset(rs, QStringLiteral("SELECT BildNr FROM Bild WHERE Bild = ") +
                                     SqlQuote(name) + QStringLiteral(" AND BildNr <> ") + own);
    return OpenRecordset(rs, QStringLiteral("SELECT DateiNr FROM Datei WHERE ") +
                                 DateiLevelCondition(level) + QStringLiteral(" AND Datei = ") +
                                 SqlQuote(name) + QStringLiteral(" AND DateiNr <> ") + own);
}

} // namespace

int levelOfForm(const QString& formName)
{
    static const QString prefix = QStringLiteral("FRMBALANCE");
    const QString upper = vbUCase(formName);
    if (upper.size() != prefix.size() + 1 || !upper.startsWith(prefix))
        return 0;
    const QChar digit = upper.back();
    return digit >= u'1' && digit <= u'7' ? digit.digitValue() : 0;
}

QList<LevelWindowRef> loadedLevelWindows()
{
    const WindowRegistry& registry = WindowRegistry::instance();
    QList<LevelWindowRef> out;
    for (QWidget* w : registry.windows()) {
        const int level = levelOfForm(registry.formName(w));
        auto* window = dynamic_cast<ILevelWindow*>(w);
        if (level != 0 && window)
            out.append({w, window, level});
    }
    return out;
}

void RefreshDateiLists()
{
    try {
        for (const LevelWindowRef& entry : loadedLevelWindows()) {
            if (!entry.widget || !isTextLevel(entry.level))
                continue;
            entry.window->init_Datei_BE(QString());
            if (!entry.widget)
                continue;
            const auto selected = entry.window->selectedDatei();
            entry.window->init_Dateibegriff(selected ? keyNumber(selected->key) : 0);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

void RenameDatei(ILevelWindow* window, qint32 level)
{
    if (!window)
        return;
    try {
        const auto selected = window->selectedDatei();
        if (!selected) {
            MsgBox(QStringLiteral("Wählen Sie bitte eine Datei aus, die Sie umbenennen möchten!"));
            return;
        }
        const QString answer = InputBox(QStringLiteral("Geben Sie den neuen Namen der Datei an:"),
                                        QStringLiteral("Datei umbenennen"), selected->text);
        if (answer.isEmpty() || answer == selected->text)
            return;
        const QString newName = vbTrim(answer);
        // Blanks alone would leave the object without a name.
        if (newName.isEmpty())
            return;

        const bool pictures = level == 3;
        const qint32 number = keyNumber(selected->key);
        switch (nameHeldByAnother(pictures, level, newName, number)) {
        case QueryStatus::Failed:
            return; // the failure was shown
        case QueryStatus::Rows:
            MsgBox(QStringLiteral("Es gibt bereits eine Datei mit dem Namen '") + newName +
                       QStringLiteral("'. Bitte wählen Sie einen anderen Namen!"),
                   MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Datei umbenennen"));
            return;
        case QueryStatus::NoRows:
            break;
        }
        const QString key = QString::number(number);
        if (pictures)
            ExecuteSQL(QStringLiteral("UPDATE Bild SET Bild = ") + SqlQuote(newName) +
                       QStringLiteral(" WHERE BildNr = ") + key);
        else
            ExecuteSQL(QStringLiteral("UPDATE Datei SET Datei = ") + SqlQuote(newName) +
                       QStringLiteral(" WHERE DateiNr = ") + key);

        // The lists reload whether the statement ran or not; a failure was
        // shown. The renaming window first, then the others of that kind. Each
        // keeps its selection by the object's number, so the renamed object
        // stays selected with its own terms on show, whatever others are called.
        const QList<LevelWindowRef> windows = loadedLevelWindows();
        auto reload = [pictures](const LevelWindowRef& entry) {
            if (pictures)
                entry.window->init_Bilder_BE(QString());
            else
                entry.window->init_Datei_BE(QString());
        };
        auto ofKind = [pictures](const LevelWindowRef& entry) {
            return pictures ? entry.level == 3 : isTextLevel(entry.level);
        };
        for (const LevelWindowRef& entry : windows) {
            if (entry.widget && entry.window == window && ofKind(entry))
                reload(entry);
        }
        for (const LevelWindowRef& entry : windows) {
            if (entry.widget && entry.window != window && ofKind(entry))
                reload(entry);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace zerin
