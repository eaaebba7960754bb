// The BE 3 main path as a user walks it, from the main window's menu.
#include "AddressTabs.h"
#include "AnimationControl.h"
#include "Database.h"
#include "Globals.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "PictureWindows.h"
#include "PracticePictureObject.h"
#include "SerialSender.h"
#include "TestPictures.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"
#include "frmBalance3.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using ostrapic::kovsImgBox;
using zerin::test::toolbarKey;

namespace {

// Answers every file request with the one path it was built with, whatever the parent widget or
// request, so the address tab's add button takes that picture without opening a file dialog.
class OnePicture final : public IPictureFileChooser
{
public:
    explicit OnePicture(QString path) : m_path(std::move(path)) {}
    std::optional<QString> chooseFile(QWidget*, const PictureFileRequest&) override
    {
        return m_path;
    }

private:
    QString m_path;
};

// Runs BE 3 with the main window at 1300 by 900, and stores the practice picture object before the
// main window exists so that BE 3 lists and shows it as soon as it opens.
class Be3EndToEnd : public test::MainWindowTest
{
protected:
    Be3EndToEnd() : MainWindowFixture(test::MainWindowPlacement::ofSize(1300, 900)) {}

    void beforeMainWindow() override
    {
        test::addPracticePictureObject();
        registerPictureWindows();
    }

    // Looks up the image box by object name and returns its picture path; an empty path means the
    // box shows no picture.
    static QString boxPath(QWidget* w, const QString& name)
    {
        return w->findChild<kovsImgBox*>(name)->PicturePath();
    }
    // Returns the image box's background colour as a number in text, such as "255".
    static QString boxColour(QWidget* w, const QString& name)
    {
        return w->findChild<kovsImgBox*>(name)->BackGroundColor();
    }
};

} // namespace

TEST_F(Be3EndToEnd, PracticePicturesAPictureAddressACountedRunRenameDeleteAndASecondWindow)
{
    // --- BE 3 from the main window's menu.
    auto* menuItem = window->findChild<QAction*>(QStringLiteral("Balancieren3"));
    ASSERT_NE(menuItem, nullptr);
    EXPECT_EQ(menuItem->text(), QStringLiteral("BE &3"));
    menuItem->trigger();
    QList<QWidget*> opened =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance3"));
    ASSERT_EQ(opened.size(), 1);
    QPointer<QWidget> be3 = opened.first();
    auto* w = dynamic_cast<frmBalance3*>(be3.data());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(window->activeChild(), be3.data());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   ÜBUNGSBILDER"));
    EXPECT_EQ(test::listTexts(w->lvwDatei()), QStringList{QStringLiteral("ÜBUNGSBILDER")});
    // Slots 1 to 6 show the practice pictures in the order of their names: slot n shows names[n -
    // 1] from the practice folder under the application path.
    const QStringList names = PracticePictures::names();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(boxPath(w, QStringLiteral("DATEI_BILD_OBJEKT_%1").arg(n)),
                  gstrAppPath + PracticePictures::relativeFolder() + names[n - 1])
            << n;
    EXPECT_EQ(boxColour(w, QStringLiteral("DATEI_BILD_OBJEKT_10")), QStringLiteral("255"));
    EXPECT_TRUE(w->animation()->isOpen());

    // --- A picture address, previewed.
    const QString picture = test::savePicture(test::twoColourPicture(QSize(300, 100)),
                                              folder.file(QStringLiteral("adresse.png")), "PNG");
    // The chooser is set before the tab change and the click, so the add button gets the saved
    // picture at once.
    w->addressTabs()->setPictureFileChooser(std::make_unique<OnePicture>(picture));
    w->addressTabs()->setCurrentIndex(1);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdWesenAdd")), Qt::LeftButton);
    EXPECT_EQ(test::listTexts(w->addressTabs()->pictureList()), QStringList{picture});
    const QSize preview = w->addressTabs()->previewSizeTwips();
    EXPECT_EQ(preview.width(), 1335);
    EXPECT_EQ(preview.height(), 445); // 4500 x 1500 twips fitted into 1335 wide

    // --- "Anzahl" 3: the field fills, the animation plays, all clears by itself.
    auto* optAnzahl = w->findChild<QRadioButton*>(QStringLiteral("optAnzahl"));
    auto* anzahl = w->findChild<QLineEdit*>(QStringLiteral("GS_Anzahl"));
    auto* start = w->findChild<QPushButton*>(QStringLiteral("Command1"));
    // Choosing the count option enables the field; selectAll makes the typed "3" replace the old
    // value rather than add to it.
    QTest::mouseClick(optAnzahl, Qt::LeftButton);
    ASSERT_TRUE(anzahl->isEnabled());
    anzahl->setFocus();
    anzahl->selectAll();
    QTest::keyClicks(anzahl, QStringLiteral("3"));
    QTest::mouseClick(start, Qt::LeftButton);
    // Any message on start fails here, and the failure prints all message texts joined by "|".
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
    // While the counted run is on, Startflag is 1, the sender runs, and the run's slots show the
    // first practice picture and colour 16711680 in slot 12.
    EXPECT_EQ(w->Startflag(), 1);
    EXPECT_TRUE(window->sender().isRunning());
    EXPECT_EQ(boxPath(w, QStringLiteral("BILD_OBJEKT_1")),
              gstrAppPath + PracticePictures::relativeFolder() + names[0]);
    EXPECT_EQ(boxColour(w, QStringLiteral("BILD_OBJEKT_12")), QStringLiteral("16711680"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->animation()->isPlaying(); }, kGenerous));
    // The run ends by itself: Startflag falls back to 0 and the count field reads "0"; after the
    // animation stops, the run's slots are cleared to 12632256 and the sender is stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Startflag() == 0; }, kGenerous));
    EXPECT_EQ(anzahl->text(), QStringLiteral("0"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->animation()->isPlaying(); }, kGenerous));
    EXPECT_TRUE(boxPath(w, QStringLiteral("BILD_OBJEKT_1")).isEmpty());
    EXPECT_EQ(boxColour(w, QStringLiteral("BILD_OBJEKT_12")), QStringLiteral("12632256"));
    EXPECT_FALSE(window->sender().isRunning());

    // --- Rename, then delete.
    prompt.answerInput(QStringLiteral("MEINE BILDER"));
    toolbarKey(w, "rename")->trigger();
    EXPECT_EQ(test::listTexts(w->lvwDatei()), QStringList{QStringLiteral("MEINE BILDER")});
    EXPECT_EQ(test::currentListText(w->lvwDatei()), QStringLiteral("MEINE BILDER"));
    // The refill shows nothing itself; the caption follows the next selection.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   ÜBUNGSBILDER"));
    // Calling the list's click handler updates the caption to the renamed object.
    w->BalancelvwDateiClick(true);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   MEINE BILDER"));
    // Yes confirms the delete; with the only object gone, the list is empty, the caption is bare
    // and slot 10 is back to 12632256.
    prompt.answer(MsgResult::Yes);
    toolbarKey(w, "delete")->trigger();
    EXPECT_EQ(w->lvwDatei()->topLevelItemCount(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3"));
    EXPECT_EQ(boxColour(w, QStringLiteral("DATEI_BILD_OBJEKT_10")), QStringLiteral("12632256"));

    // --- A second BE 3.
    prompt.clear();
    prompt.answer(MsgResult::Yes);
    menuItem->trigger();
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Möchten Sie eine weitere BE von BE 3 starten?")});
    opened = WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance3"));
    ASSERT_EQ(opened.size(), 2);
    // The new window becomes the active child and starts with the bare caption.
    EXPECT_EQ(window->activeChild(), opened.last());
    EXPECT_EQ(opened.last()->windowTitle(), QStringLiteral("BE 3"));
}
