#pragma once

// Recurring entries written straight into a test database: a daily entry for
// the whole day from 1 January 2024 without end, changed by the columns a test
// gives (values in SQL form: numbers, 'texts', NULL). And the rows of a timer
// list found by the keys the list gives them.

#include "Database.h"
#include "TimerListFill.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

namespace zerin::test {

using Columns = QMap<QString, QString>;

inline QString sqlText(const QString& text)
{
    QString t = text;
    t.replace(QChar(u'\''), QStringLiteral("''"));
    return QChar(u'\'') + t + QChar(u'\'');
}

// Inserts an entry of `level` (3: Timer3) with the key `id`.
inline bool addEntry(qint32 level, qint32 id, const Columns& changes = {})
{
    Columns c{
        {QStringLiteral("Haeufigkeit"), QStringLiteral("0")},
        {QStringLiteral("Taeglich"), QStringLiteral("0")},
        {QStringLiteral("TaeglichTageAlle"), QStringLiteral("1")},
        {QStringLiteral("HaeufigkeitProTag"), QStringLiteral("2")},
        {QStringLiteral("GesamtZeit"), QStringLiteral("0")},
        {QStringLiteral("ZeitEinheit"), QStringLiteral("0")},
        {QStringLiteral("AnfangDatum"), QStringLiteral("'2024-01-01 00:00:00'")},
        {QStringLiteral("Enddatum"), QStringLiteral("1")},
        {QStringLiteral("TimerErledigt"), QStringLiteral("'0'")},
        {QStringLiteral("TextAdressenFeld"), QStringLiteral("'Ausgänge\r\n'")},
    };
    if (level == 3) {
        c.insert(QStringLiteral("Timer3ID"), QString::number(id));
    } else {
        c.insert(QStringLiteral("Timer2ID"), QString::number(id));
        c.insert(QStringLiteral("BE"), QString::number(level));
    }
    for (auto it = changes.begin(); it != changes.end(); ++it)
        c.insert(it.key(), it.value());
    const QString table = level == 3 ? QStringLiteral("Timer3") : QStringLiteral("Timer2");
    return gcnnDB().executeNative(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, c.keys().join(QStringLiteral(", ")),
                                           c.values().join(QStringLiteral(", "))));
}

// A file object of the shared pool (or of BE 5); its number.
inline qint32 addDatei(const QString& name, bool be5 = false)
{
    gcnnDB().executeNative(
        QStringLiteral("INSERT INTO Datei (Datei, BE) VALUES (%1, %2)")
            .arg(sqlText(name), be5 ? QStringLiteral("5") : QStringLiteral("NULL")));
    RecordsetPtr rs;
    gcnnDB().queryNative(QStringLiteral("SELECT Max(DateiNr) FROM Datei"), rs);
    return rs ? rs->value(0).toInt() : 0;
}

inline qint32 addBild(const QString& name)
{
    gcnnDB().executeNative(
        QStringLiteral("INSERT INTO Bild (Bild) VALUES (%1)").arg(sqlText(name)));
    RecordsetPtr rs;
    gcnnDB().queryNative(QStringLiteral("SELECT Max(BildNr) FROM Bild"), rs);
    return rs ? rs->value(0).toInt() : 0;
}

// The row of a timer list with this key ("12K"); none without it.
inline QTreeWidgetItem* timerRow(const QTreeWidget* list, const QString& key)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, kTimerKeyRole).toString() == key)
            return list->topLevelItem(i);
    return nullptr;
}

// The status the list's row of this key shows; -1 without the row.
inline int timerStatus(const QTreeWidget* list, const QString& key)
{
    const QTreeWidgetItem* item = timerRow(list, key);
    return item ? item->data(0, kTimerStatusRole).toInt() : -1;
}

// The keys of a timer list's rows in list order.
inline QStringList timerKeys(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->data(0, kTimerKeyRole).toString();
    return out;
}

} // namespace zerin::test
