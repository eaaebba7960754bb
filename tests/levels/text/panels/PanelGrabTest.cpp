/*
 * Grabs the panel host twice for a look by eye and saves each grab as a PNG in the folder
 * ZERIN_GRAB_DIR names. The first grab shows one patient, two analysis entries and one text
 * address. The second shows a one-colour picture chosen on tab 1.
 */
#include "PanelHostStub.h"

#include "Database.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::PanelHostStub;

namespace {

// Pictures of the panels for a look by eye: ZERIN_GRAB_DIR names the folder.
TEST(PanelGrab, Grab)
{
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtGeburtstag) "
                       "VALUES (1, 'Müller', 'Anna', '01.02.1960')")));
    // Cleared here and again at the end, so registry entries do not carry between tests.
    WindowRegistry::instance().clear();
    PanelHostStub host;
    // Sizes are given in twips and converted for this widget.
    host.resize(twips(&host, 11000), twips(&host, 7600));
    host.combo->init_Patient();
    host.combo->setCurrentIndex(0);
    host.analysisPanel->addEntry(QStringLiteral("OPTIMALSTES ENTSWITCHEN"), QStringLiteral("1K"));
    host.analysisPanel->addEntry(QStringLiteral("IN ALLEN IHREN DIMENSIONEN"),
                                 QStringLiteral("2K"));
    host.addressTabs->resetTextAddresses();
    host.addressTabs->addTextAddress(QStringLiteral("Müller Anna   01.02.1960"));
    host.addressTabs->setFixedHeight(twips(&host, 2548));
    host.show();
    // Lets show and layout finish before the grab.
    QApplication::processEvents();
    // Creates the folder if it is missing, so the save can succeed.
    QDir().mkpath(dir);
    ASSERT_TRUE(host.grab().save(dir + QStringLiteral("/panels_text.png")));

    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    const QString path = folder.file(QStringLiteral("berge.png"));
    ASSERT_TRUE(picture.save(path));
    // The item's text is the picture's file path.
    host.addressTabs->pictureList()->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
    host.addressTabs->pictureList()->setCurrentItem(
        host.addressTabs->pictureList()->topLevelItem(0));
    host.addressTabs->setCurrentIndex(1);
    host.addressTabs->ShowBildAdresse();
    // Lets the picture show before the second grab.
    QApplication::processEvents();
    ASSERT_TRUE(host.grab().save(dir + QStringLiteral("/panels_bild.png")));
    WindowRegistry::instance().clear();
}

} // namespace
