/*
 * Base fixture for the BE 3 window tests. SetUp starts a window test in a fresh folder, connects
 * the database, empties both picture tables and saves one red and green PNG whose path later tests
 * can use; TearDown ends the window test. Static helpers write objects and their slots, read a
 * count, open a shown window, and pick rows of its list by their text. Other helpers read colours
 * off a grab of the window. Each test owns the window it opens through the returned pointer.
 */
#pragma once

// A data folder with a database of picture objects, generated pictures, a
// scripted prompt and a fake main window for the tests of the BE 3 window.

#include "Database.h"
#include "FakeMainWindow.h"
#include "ListTexts.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "StoredRows.h"
#include "TestFolder.h"
#include "TestPictures.h"
#include "WindowRegistry.h"
#include "WindowTestSetup.h"
#include "frmBalance3.h"
#include "kovsImgBox.h"

#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace zerin::test {

class Balance3Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        beginWindowTest(folder);
        ASSERT_TRUE(ConnectDatabase());
        // Both tables are emptied, so every test starts with no objects and no slots, whatever the
        // folder's database held.
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE FROM BildBegriff")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE FROM Bild")));
        redGreen = savePicture(twoColourPicture(QSize(240, 120), Qt::red, Qt::green),
                               folder.file(QStringLiteral("rotgruen.png")), "PNG");
        prompt.clear();
    }
    void TearDown() override { endWindowTest(); }

    static qint32 addBild(const QString& name) { return rows::addBild(name); }
    static void addSlot(qint32 bildNr, int sort, int type, const QString& value)
    {
        rows::addSlot(bildNr, sort, type, value);
    }

    // Reads the first column of the first row as a number; -1 means the query gave no recordset.
    static int count(const QString& sql)
    {
        RecordsetPtr rs = OpenRecordset(sql);
        return rs ? int(rs->value(0).toLongLong()) : -1;
    }

    // The window is resized before it is shown, so its first layout already uses the requested
    // size. The caller owns it, and it is deleted when the pointer goes.
    static std::unique_ptr<frmBalance3> open(QSize size = QSize(1100, 700))
    {
        auto w = std::make_unique<frmBalance3>();
        w->resize(size);
        w->show();
        return w;
    }
    static QString selectedName(const frmBalance3& w)
    {
        const auto s = w.selectedDatei();
        return s ? s->text : QStringLiteral("<none>");
    }
    // Walks every row without stopping, so when two rows carry the same text the last one ends up
    // current.
    static void select(frmBalance3& w, const QString& name)
    {
        QTreeWidget* list = w.lvwDatei();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) == name)
                list->setCurrentItem(list->topLevelItem(i));
        }
    }
    static void click(frmBalance3& w, const QString& name)
    {
        select(w, name);
        // The handler is called directly after the current row is set, as a click on that row
        // would call it.
        w.BalancelvwDateiClick(false);
    }
    // The colour at the middle of a box, as the window paints it.
    static QColor boxColour(frmBalance3& w, const QImage& shot, const QString& name,
                            double fx = 0.5)
    {
        // The box is found by its object name. Its rectangle is mapped into window coordinates
        // because the shot is of the whole window; fx is the fraction of the width across, taken
        // at the box's middle height.
        auto* box = w.findChild<ostrapic::kovsImgBox*>(name);
        const QRect r(box->mapTo(&w, QPoint(0, 0)), box->size());
        return shot.pixelColor(r.left() + int(r.width() * fx), r.center().y());
    }
    static QColor shadow(const frmBalance3& w) { return w.palette().color(QPalette::Shadow); }

    TestFolder folder;
    ScriptedPrompt prompt;
    FakeMainWindow main;
    QString redGreen;
};

} // namespace zerin::test
