#pragma once

#include "Database.h"
#include "ExchangeKind.h"
#include "Schema.h"
#include "SqlLiterals.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace zerin::test {

// Small helpers to fill and read the exchange's tables in tests.

inline qint32 lastKey()
{
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT last_insert_rowid() AS k;"));
    return rs ? qint32(rs->value(0).toLongLong()) : 0;
}

inline qint32 addDatei(const QString& name, const QString& fore, const QString& back,
                       const QStringList& terms)
{
    EXPECT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES (%1, %2, %3)")
            .arg(SqlQuote(name), fore, back)));
    const qint32 nr = lastKey();
    for (const QString& t : terms)
        EXPECT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO Dateibegriff (DateiNr, DateiBegriff) VALUES (%1, %2)")
                .arg(nr)
                .arg(SqlQuote(t))));
    return nr;
}

struct Slot
{
    QString value;
    int type;
    int sort;
};

inline qint32 addBild(const QString& name, const std::vector<Slot>& slotRows)
{
    EXPECT_TRUE(
        ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES (%1)").arg(SqlQuote(name))));
    const qint32 nr = lastKey();
    for (const Slot& s : slotRows)
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, "
                                              "Bildtyp, sort) VALUES (%1, %2, %3, %4)")
                                   .arg(nr)
                                   .arg(SqlQuote(s.value))
                                   .arg(s.type)
                                   .arg(s.sort)));
    return nr;
}

// The rows of a query as texts "a|b|c", NULL as "<NULL>".
inline QStringList queryRows(const QString& sql)
{
    QStringList out;
    RecordsetPtr rs;
    if (OpenRecordset(rs, sql) != QueryStatus::Rows)
        return out;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->fieldCount(); ++i) {
            const QVariant v = rs->value(i);
            cells << (v.isNull() ? QStringLiteral("<NULL>") : v.toString());
        }
        out << cells.join(u'|');
    }
    return out;
}

// The texts of one column of a list in list order, read through the list's
// model (the export lists hold items, the import and term lists show models).
inline QStringList listColumn(const QAbstractItemView* list, int column)
{
    QStringList out;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->index(i, column).data().toString();
    return out;
}

// The ticks of a list in list order: "x" ticked, "-" not.
inline QStringList listTicks(const QAbstractItemView* list)
{
    QStringList out;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out << (model->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "x" : "-");
    return out;
}

// Ticks or unticks row `row` as the list's check box does.
inline void setTick(QAbstractItemView* list, int row, bool ticked)
{
    QAbstractItemModel* model = list->model();
    EXPECT_TRUE(model->setData(model->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole));
}

// An exchange file of the kind as the program writes it: the rowset's
// namespaces, the schema of the kind's columns, then these rows.
inline QByteArray exchangeXml(ExchangeKind kind, const QByteArray& rows)
{
    const QByteArray columns =
        kind == ExchangeKind::Datei
            ? "<s:AttributeType name='DateiNr'/><s:AttributeType name='Datei'/>"
              "<s:AttributeType name='ForeColor'/><s:AttributeType name='BackColor'/>"
              "<s:AttributeType name='DateiBegriff'/>"
            : "<s:AttributeType name='BildNr'/><s:AttributeType name='Bild'/>"
              "<s:AttributeType name='BildBegriff'/><s:AttributeType name='BildTyp'/>"
              "<s:AttributeType name='sort'/>";
    return "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
           "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
           "<s:Schema id='RowsetSchema'><s:ElementType name='row'>" +
           columns + "</s:ElementType></s:Schema><rs:data>" + rows + "</rs:data></xml>";
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder with its bytes, names relative to the folder.
inline QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot | QDir::Dirs);
    for (const QString& n : names) {
        const QFileInfo info(dir.filePath(n));
        if (info.isDir() && !info.isSymLink()) {
            const auto sub = snapshot(info.filePath());
            for (auto it = sub.begin(); it != sub.end(); ++it)
                out.insert(n + u'/' + it.key(), it.value());
        } else {
            out.insert(n, info.isSymLink() ? QByteArray("-> ") + info.symLinkTarget().toUtf8()
                                           : readFile(info.filePath()));
        }
    }
    return out;
}

} // namespace zerin::test
