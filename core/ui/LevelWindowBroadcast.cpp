#include "LevelWindowBroadcast.h"

#include "Database.h"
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
        const QString key = QString::number(keyNumber(selected->key));
        if (pictures)
            ExecuteSQL(QStringLiteral("UPDATE Bild SET Bild = ") + SqlQuote(answer) +
                       QStringLiteral(" WHERE BildNr = ") + key);
        else
            ExecuteSQL(QStringLiteral("UPDATE Datei SET Datei = ") + SqlQuote(answer) +
                       QStringLiteral(" WHERE DateiNr = ") + key);

        // The lists reload whether the statement ran or not; a failure was shown.
        const QList<LevelWindowRef> windows = loadedLevelWindows();
        auto reload = [pictures](const LevelWindowRef& entry, const QString& name) {
            if (pictures)
                entry.window->init_Bilder_BE(name);
            else
                entry.window->init_Datei_BE(name);
        };
        auto ofKind = [pictures](const LevelWindowRef& entry) {
            return pictures ? entry.level == 3 : isTextLevel(entry.level);
        };
        for (const LevelWindowRef& entry : windows) {
            if (entry.widget && entry.window == window && ofKind(entry))
                reload(entry, newName);
        }
        for (const LevelWindowRef& entry : windows) {
            if (entry.widget && entry.window != window && ofKind(entry))
                reload(entry, QString());
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace zerin
