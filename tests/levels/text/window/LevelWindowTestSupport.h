/*
 * Builds the test bed for the level windows: a fixture that sets up a window test in its own
 * folder, connects the database and registers FakeEditor as the factory for "frmEdit", so that
 * edit and new requests from a window reach the fake. FakeEditor writes each setter call and each
 * showModal to a static log, in call order. It can also run a static onShow hook, which lets a
 * test act as the editor's save. SetUp clears the log and the hook before each test, and TearDown
 * clears the hook again. Helpers insert objects and terms, count rows, write a looping clip, and
 * read or set the file-list selection.
 */
#pragma once

// A data folder with a database of a few file objects and terms, a scripted
// prompt, a fake main window and a fake file-object editor for the tests of
// the level windows.

#include "AviWriter.h"
#include "Database.h"
#include "FakeMainWindow.h"
#include "LevelWindow.h"
#include "ListTexts.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "WindowRegistry.h"
#include "WindowTestSetup.h"

#include <QFile>
#include <QImage>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace zerin::test {

// The file-object editor as the level windows set it up: it records what it is
// given and, when shown, runs what the test asks for (a save, for instance).
class FakeEditor final : public QWidget, public IFileObjectEditor
{
public:
    // A function-local static, so every FakeEditor instance, including ones made later by the
    // factory, writes to the same list. SetUp clears it per test.
    static QStringList& log()
    {
        static QStringList calls;
        return calls;
    }
    // One hook shared by all instances. A test sets it before the window opens the editor.
    static std::function<void(FakeEditor&)>& onShow()
    {
        static std::function<void(FakeEditor&)> hook;
        return hook;
    }

    void setCallingForm(QWidget* opener) override
    {
        callingForm = opener;
        // A null opener is logged with an empty name after the '='.
        log() << QStringLiteral("frmCallingForm=") + (opener ? opener->objectName() : QString());
    }
    void setDateiNr(qint32 dateiNr) override
    {
        log() << QStringLiteral("lngDateiNr=%1").arg(dateiNr);
    }
    void setNewFlag(bool isNew) override
    {
        // Booleans are logged as "True" and "False", so the tests can compare against fixed
        // strings.
        log() << QStringLiteral("blnNewFlag=") +
                     (isNew ? QStringLiteral("True") : QStringLiteral("False"));
    }
    void setBE(qint32 level) override { log() << QStringLiteral("lngBE=%1").arg(level); }
    void setColors(qint32 foreColor, qint32 backColor) override
    {
        log() << QStringLiteral("lngForeColor=%1 lngBackColor=%2").arg(foreColor).arg(backColor);
    }
    void FillDateibegriff() override { log() << QStringLiteral("FillDateibegriff"); }
    // Logs the caption first and then runs the hook. Because the hook runs inside showModal, its
    // effects on the opener have already happened when the window's call returns.
    void showModal() override
    {
        log() << QStringLiteral("showModal caption=") + windowTitle();
        if (onShow())
            onShow()(*this);
    }

    // Kept so that an onShow hook can reach the window that opened the editor, as the save
    // simulation in the frmBalance2 tests does.
    QWidget* callingForm = nullptr;
};

class LevelWindowTest : public ::testing::Test
{
protected:
    // The ASSERT on the connection stops the test early if the database cannot be opened. The hook
    // is reset here as well as in TearDown, so a hook left by an aborted test cannot fire in the
    // next one.
    void SetUp() override
    {
        beginWindowTest(folder);
        ASSERT_TRUE(ConnectDatabase());
        FakeEditor::log().clear();
        FakeEditor::onShow() = nullptr;
        WindowRegistry::instance().registerFactory(QStringLiteral("frmEdit"),
                                                   [] { return new FakeEditor; });
    }
    // The hook is dropped before endWindowTest, so no window torn down there can run a test's
    // lambda.
    void TearDown() override
    {
        FakeEditor::onShow() = nullptr;
        endWindowTest();
    }

    // A file object without a level, with its terms; its number.
    static qint32 addDatei(const QString& name, const QStringList& terms = {},
                           const QString& fore = QStringLiteral("Null"),
                           const QString& back = QStringLiteral("Null"))
    {
        // fore and back go into the SQL text as they are, so the default "Null" makes both colour
        // columns NULL, and "255" is stored as the number 255.
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor) "
                                              "VALUES ('%1', %2, %3)")
                                   .arg(name, fore, back)));
        // Takes the highest DateiNr as the new row's number. If no recordset comes back, the
        // number is 0, and any terms are inserted under 0.
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(DateiNr) FROM Datei"));
        const qint32 nr = rs ? qint32(rs->value(0).toLongLong()) : 0;
        for (const QString& term : terms)
            EXPECT_TRUE(ExecuteSQL(
                QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('%1', %2)")
                    .arg(term)
                    .arg(nr)));
        return nr;
    }
    // Gives -1 when the query yields no recordset, which keeps a failed query apart from a real
    // count of 0.
    static int count(const QString& sql)
    {
        RecordsetPtr rs = OpenRecordset(sql);
        return rs ? int(rs->value(0).toLongLong()) : -1;
    }

    // A small looping clip under the name the level windows open.
    void writeClip(const QString& name = QStringLiteral("zerin2.avi")) const
    {
        AviWriter writer(QSize(64, 64), 10, 1);
        // Eight frames whose hue steps by 45 degrees, from 0 to 315, so the clip shows a visible
        // colour cycle.
        for (int i = 0; i < 8; ++i) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 45, 200, 230));
            writer.addFrame(image);
        }
        // The clip is written into the test's folder under the name given, "zerin2.avi" by
        // default.
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(writer.toByteArray());
    }

    static QString selectedName(const LevelWindow& w)
    {
        const auto s = w.selectedDatei();
        return s ? s->text : QStringLiteral("<none>");
    }
    static QStringList texts(const QTreeWidget* list) { return listTexts(list); }
    static QString currentText(const QTreeWidget* list) { return currentListText(list); }
    // Makes every item whose first column matches the current one, so with duplicate names the
    // last match wins. With no match, the current item is left as it was. No click handler is
    // called: tests call BalancelvwDateiClick themselves when the terms should follow.
    static void select(LevelWindow& w, const QString& name)
    {
        QTreeWidget* list = w.lvwDatei();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) == name)
                list->setCurrentItem(list->topLevelItem(i));
        }
    }

    // Members are built before SetUp runs, so the folder exists when beginWindowTest receives it.
    TestFolder folder;
    ScriptedPrompt prompt;
    FakeMainWindow main;
};

} // namespace zerin::test
