#pragma once

// File objects, terms and BE 1 timer jobs written straight into a test
// database (values in the program's SQL: numbers, 'texts', #dates#, NULL).

#include "Database.h"
#include "Globals.h"
#include "TextUtil.h"

#include <QString>

namespace zerin::test {

// The BE 1 timer's switch and handshake as at program start.
inline void resetBe1TimerHandshake()
{
    gblnTimerBE1Aktiv = false;
    gintTimerBE1Armed = 0;
    gintBE1RunDone = 0;
}

inline qint32 lastId(const QString& table, const QString& key)
{
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(%1) AS M FROM %2;").arg(key, table));
    return rs ? rs->value(0).toInt() : 0;
}

// A file object of the shared pool with its terms; its number.
inline qint32 addDatei(const QString& name, const QStringList& terms = {})
{
    ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('%1');").arg(name));
    const qint32 nr = lastId(QStringLiteral("Datei"), QStringLiteral("DateiNr"));
    for (const QString& term : terms)
        ExecuteSQL(QStringLiteral("INSERT INTO Dateibegriff (DateiNr, Dateibegriff) VALUES "
                                  "(%1, '%2');")
                       .arg(nr)
                       .arg(term));
    return nr;
}

struct Job
{
    qint32 dateiNr = 0;
    QString datum = QStringLiteral("NULL");
    QString status = QStringLiteral("'A'");
    QString anzahl = QStringLiteral("2");
    QString sendeZeit = QStringLiteral("0");
    QString speed = QStringLiteral("0.167");
    QString einheit = QStringLiteral("0");
};

inline qint32 addJob(const Job& j)
{
    ExecuteSQL(QStringLiteral("INSERT INTO Timer (DateiNr, TimerDatum, TimerSpeed, TimerAnzahl, "
                              "TimerSendeZeit, ZeitEinheit, TimerErledigt) VALUES (%1, %2, %3, "
                              "%4, %5, %6, %7);")
                   .arg(j.dateiNr)
                   .arg(j.datum, j.speed, j.anzahl, j.sendeZeit, j.einheit, j.status));
    return lastId(QStringLiteral("Timer"), QStringLiteral("TimerID"));
}

// One column of a job, "<gone>" when the row is missing.
inline QString jobValue(qint32 id, const QString& column)
{
    RecordsetPtr rs = OpenRecordset(
        QStringLiteral("SELECT %1 FROM Timer WHERE TimerID = %2;").arg(column).arg(id));
    return rs ? textOf(rs->value(0)) : QStringLiteral("<gone>");
}

inline int jobCount()
{
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM Timer;"));
    return rs ? rs->value(0).toInt() : -1;
}

} // namespace zerin::test
