// Pictures of the exchange window for a person to look at: written only when
// ZERIN_GRAB_DIR names a folder, skipped otherwise.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/exchange_window_tests --gtest_filter='ExchangeGrabs.*'
#include "frmDatenaustausch.h"

#include "ExchangeFixture.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "WindowRegistry.h"

#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

TEST(ExchangeGrabs, BothPagesBeforeAndAfterAnImport)
{
    // An unset or empty variable skips the test, so normal runs write nothing.
    const QString out = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(out);
    // The registry is emptied before and after so windows from other tests are not mixed in with
    // this one.
    WindowRegistry::instance().clear();
    TestFolder folder;
    ScriptedPrompt prompt;
    ASSERT_TRUE(ConnectDatabase());
    addDatei("ENERGIE", "128", "13434879", {"OPTIMALE ENERGIE", "RUHE UND KRAFT"});
    addDatei("FRIEDEN", "0", "16777215", {"FRIEDEN IN ALLEN DIMENSIONEN"});
    addDatei(QString::fromUtf8("Übersicht"), "0", "16777215",
             {QString::fromUtf8("ÄNDERUNG ZUM GUTEN")});
    addBild("Garten", {{"16711680", 2, 1}});
    addBild("Sonnenaufgang", {{"65280", 2, 1}});
    writeFile(folder.file("Import/Zerin.xml"), readFile(ZERIN_EXCHANGE_DATA "/export-datei.xml"));
    writeFile(folder.file("Import/Zerin3.xml"), readFile(ZERIN_EXCHANGE_DATA "/changes.xml"));
    {
        frmDatenaustausch w;
        // The window lives on the stack, so closing it must not make Qt delete it.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        // Waiting lets the window lay itself out and paint before the first grab.
        QTest::qWait(50);
        auto* tab = w.findChild<QTabWidget*>("SSTab1");
        ASSERT_TRUE(w.grab().save(out + "/exchange_files_before.png"));
        tab->setCurrentIndex(1);
        QTest::qWait(20);
        ASSERT_TRUE(w.grab().save(out + "/exchange_pictures_before.png"));
        tab->setCurrentIndex(0);
        // The first file object is ticked and the import file read before the "after" picture of
        // the files page.
        w.findChild<QTreeWidget*>("lvwDatei")->topLevelItem(0)->setCheckState(0, Qt::Checked);
        w.cmdEinlesen_Click();
        setTick(w.findChild<QTreeView*>("lvwImpDatei"), 0, true);
        QTest::qWait(20);
        ASSERT_TRUE(w.grab().save(out + "/exchange_files_after.png"));
        tab->setCurrentIndex(1);
        w.cmdBildEinlesen_Click();
        // Shrinking to the minimum size shows how the picture page looks at its smallest.
        w.resize(w.minimumSize());
        QTest::qWait(20);
        ASSERT_TRUE(w.grab().save(out + "/exchange_pictures_after_small.png"));
    }
    WindowRegistry::instance().clear();
}

} // namespace
