#include "AddressTabsHostStub.h"

#include "Database.h"
#include "FileDialogView.h"
#include "ListTexts.h"
#include "ModalPoll.h"
#include "PictureFit.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "Twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::AddressTabsHostStub;

namespace {

// What the stand-in chooser was told, in the order it was told.
struct ChooserLog
{
    // The names of the setters in the order they were called, so the edit test can check that all
    // three came before showModal.
    QStringList calls;
    QString adressenFeld;
    QString controlName;
    QWidget* callingForm = nullptr;
    int shown = 0;
    // Lines its OK writes back into the opener (no value: it is cancelled).
    std::optional<QStringList> okLines;
};

// A function-local static, because FakeChooser objects are made by the registry factory and the
// test cannot reach them; SetUp resets it by assigning an empty log.
ChooserLog& chooserLog()
{
    static ChooserLog log;
    return log;
}

class FakeChooser final : public QWidget, public IAddressChooser
{
public:
    // Registers under the same name as the factory, so the registry reports the chooser as loaded
    // until it is deleted.
    FakeChooser() { registerWindow(this, QStringLiteral("frmAusgaenge")); }
    void setAdressenFeld(const QString& lines) override
    {
        chooserLog().calls << QStringLiteral("strAdressenFeld");
        chooserLog().adressenFeld = lines;
    }
    void setControlName(const QString& name) override
    {
        chooserLog().calls << QStringLiteral("strControlName");
        chooserLog().controlName = name;
    }
    void setCallingForm(QWidget* opener) override
    {
        chooserLog().calls << QStringLiteral("frmCallingForm");
        chooserLog().callingForm = opener;
    }
    // Returns at once instead of blocking. With okLines set it clears and refills the opener's
    // text addresses, acting like OK; without them it acts like Cancel. deleteLater means the
    // window is gone only once deferred deletes are processed.
    void showModal() override
    {
        ++chooserLog().shown;
        // The cast gives null when no calling form was set or the form is not an
        // ITextAddressTarget; in that case nothing is written back, even with okLines set.
        auto* target = dynamic_cast<ITextAddressTarget*>(chooserLog().callingForm);
        if (chooserLog().okLines && target) {
            target->clearTextAddresses();
            for (const QString& line : *chooserLog().okLines)
                target->addTextAddress(line);
        }
        deleteLater();
    }
};

// Answers each request with the front of the deque, popping it off. An empty deque answers
// nullopt, which means cancelled. With {path, path}, two adds succeed and the third call cancels.
class ScriptedFileChooser final : public IPictureFileChooser
{
public:
    explicit ScriptedFileChooser(std::deque<std::optional<QString>>* answers,
                                 std::vector<PictureFileRequest>* asked)
        : m_answers(answers), m_asked(asked)
    {
    }
    std::optional<QString> chooseFile(QWidget*, const PictureFileRequest& request) override
    {
        // Every request is logged before the answer is chosen, so even cancelled calls show up in
        // fileRequests.
        m_asked->push_back(request);
        if (m_answers->empty())
            return std::nullopt;
        auto answer = m_answers->front();
        m_answers->pop_front();
        return answer;
    }

private:
    // These point at fixture members. TearDown resets the host, and with it this chooser, while
    // the deques are still alive.
    std::deque<std::optional<QString>>* m_answers;
    std::vector<PictureFileRequest>* m_asked;
};

class AddressTabsTest : public ::testing::Test
{
protected:
    // The registry is cleared before the factory goes in, so no window or factory survives from an
    // earlier test. The scripted file chooser replaces the default one before any test clicks.
    // Showing the host and processing events gives the layouts real sizes for the geometry tests.
    void SetUp() override
    {
        WindowRegistry::instance().clear();
        chooserLog() = {};
        WindowRegistry::instance().registerFactory(QStringLiteral("frmAusgaenge"),
                                                   [] { return new FakeChooser; });
        host = std::make_unique<AddressTabsHostStub>();
        tabs = host->addressTabs;
        tabs->setPictureFileChooser(
            std::make_unique<ScriptedFileChooser>(&fileAnswers, &fileRequests));
        host->resize(900, 700);
        host->show();
        QApplication::processEvents();
    }
    // The host goes first. Flushing DeferredDelete then destroys choosers still pending from
    // deleteLater before the registry is emptied underneath them.
    void TearDown() override
    {
        host.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindowRegistry::instance().clear();
    }

    QTreeWidget* textList() const { return tabs->textList(); }
    QTreeWidget* pictureList() const { return tabs->pictureList(); }
    // findChild searches all descendants by object name and returns null if none matches; the
    // tests assert non-null before they use the result.
    QPushButton* button(const char* name) const
    {
        return host->findChild<QPushButton*>(QLatin1String(name));
    }

    // Clears the list, then adds one single-column top-level entry per text; nothing is left
    // marked or current.
    void fill(QTreeWidget* list, const QStringList& texts)
    {
        list->clear();
        for (const QString& text : texts)
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
    }
    // Marks the entries at these 1-based positions; the current entry is the
    // first of them.
    void mark(QTreeWidget* list, std::initializer_list<int> positions)
    {
        // Drop earlier marks first, so only the given positions end up selected. Each position
        // must lie between 1 and the entry count.
        list->clearSelection();
        bool first = true;
        for (int p : positions) {
            QTreeWidgetItem* item = list->topLevelItem(p - 1);
            if (first)
                list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
            first = false;
            item->setSelected(true);
        }
    }
    static QStringList texts(const QTreeWidget* list) { return test::listTexts(list); }
    static QStringList marked(const QTreeWidget* list)
    {
        QStringList out;
        for (QTreeWidgetItem* item : list->selectedItems())
            out << item->text(0);
        return out;
    }
    // Writes a solid image of the given pixel size into the test folder, with the format taken
    // from the file name, and fails the test if the save fails.
    QString picture(const QString& name, int widthPx, int heightPx)
    {
        QImage image(widthPx, heightPx, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.file(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    std::unique_ptr<AddressTabsHostStub> host;
    AddressTabs* tabs = nullptr;
    std::deque<std::optional<QString>> fileAnswers;
    std::vector<PictureFileRequest> fileRequests;
};

TEST_F(AddressTabsTest, ControlsCarryTheirNamesAndTexts)
{
    EXPECT_EQ(tabs->objectName(), QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Text-Adressen-Feld"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Bild-Adressen-Feld"));
    EXPECT_EQ(textList()->objectName(), QStringLiteral("TEXT_ADRESSEN_FELD"));
    EXPECT_EQ(textList()->headerItem()->text(0), QStringLiteral("Text-Adressen"));
    EXPECT_EQ(pictureList()->objectName(), QStringLiteral("BILD_ADRESSEN_FELD"));
    EXPECT_EQ(pictureList()->headerItem()->text(0), QStringLiteral("Bild-Adressen"));
    // twips() turns 5000 twips into pixels at the host's resolution.
    EXPECT_EQ(textList()->columnWidth(0), twips(host.get(), 5000));
    EXPECT_EQ(textList()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(pictureList()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(textList()->editTriggers(), QAbstractItemView::NoEditTriggers);
    const std::pair<const char*, const char*> buttons[] = {{"cmdEdit", "&Bearbeiten"},
                                                           {"cmdDeleteAdresse", "&Entfernen"},
                                                           {"cmdWesenAdd", "&Hinzufügen"},
                                                           {"cmdWesenDel", "Ent&fernen"}};
    for (const auto& [name, text] : buttons) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(text));
    }
    EXPECT_NE(host->findChild<QWidget*>(QStringLiteral("imgBildAdresse")), nullptr);
    EXPECT_NE(host->findChild<QWidget*>(QStringLiteral("PictureAdressenText")), nullptr);
    EXPECT_NE(host->findChild<QWidget*>(QStringLiteral("PictureAdressenBild")), nullptr);
    QWidget* picture1 = host->findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(picture1, nullptr);
    EXPECT_FALSE(picture1->isVisible());
}

// After resetTextAddresses the list holds one default entry. The host's counts forward straight to
// the tab's lists.
TEST_F(AddressTabsTest, CountsAndTheTextAddressTargetWorkOnTheLists)
{
    tabs->resetTextAddresses();
    EXPECT_EQ(texts(textList()), QStringList{QStringLiteral("Ausgänge")});
    EXPECT_EQ(host->textAddressCount(), 1);
    EXPECT_EQ(host->pictureAddressCount(), 0);

    // Drives the host through its ITextAddressTarget base, the same path the chooser takes when it
    // writes back.
    ITextAddressTarget* target = host.get();
    target->clearTextAddresses();
    EXPECT_EQ(host->textAddressCount(), 0);
    target->addTextAddress(QStringLiteral("Müller Anna   01.02.1960"));
    target->addTextAddress(QStringLiteral("Ausgänge"));
    EXPECT_EQ(texts(textList()), (QStringList{QStringLiteral("Müller Anna   01.02.1960"),
                                              QStringLiteral("Ausgänge")}));
    EXPECT_EQ(host->textAddressCount(), 2);
    // The picture count follows the list contents even when they are filled directly, without the
    // add button.
    fill(pictureList(),
         {QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg"), QStringLiteral("/c.jpg")});
    EXPECT_EQ(host->pictureAddressCount(), 3);
}

TEST_F(AddressTabsTest, EditHandsTheChooserItsMembersInOrderAndTakesBackItsOk)
{
    fill(textList(), {QStringLiteral("Ausgänge"), QStringLiteral("Maier Otto   03.04.1950")});
    chooserLog().okLines = QStringList{QStringLiteral("Neu Eins"), QStringLiteral("Ausgänge")};

    button("cmdEdit")->click();

    EXPECT_EQ(chooserLog().calls,
              (QStringList{QStringLiteral("strAdressenFeld"), QStringLiteral("strControlName"),
                           QStringLiteral("frmCallingForm")}));
    // Two entries are joined by CR LF, with no separator after the last one.
    EXPECT_EQ(chooserLog().adressenFeld, QStringLiteral("Ausgänge\r\nMaier Otto   03.04.1950"));
    EXPECT_EQ(chooserLog().controlName, QStringLiteral("TEXT_ADRESSEN_FELD"));
    EXPECT_EQ(chooserLog().callingForm, host.get());
    EXPECT_EQ(chooserLog().shown, 1);
    EXPECT_EQ(texts(textList()),
              (QStringList{QStringLiteral("Neu Eins"), QStringLiteral("Ausgänge")}));
}

// Covers Return and a double click as ways to open the chooser. It also shows that an empty list
// hands over an empty text rather than a lone separator.
TEST_F(AddressTabsTest, EnterAndDoubleClickOpenTheChooserAndAnEmptyListHandsOverAnEmptyText)
{
    textList()->clear();
    chooserLog().okLines.reset(); // cancelled: the list stays as it was
    QTest::keyClick(textList(), Qt::Key_Return);
    EXPECT_EQ(chooserLog().shown, 1);
    EXPECT_EQ(chooserLog().adressenFeld, QString());
    EXPECT_EQ(host->textAddressCount(), 0);

    fill(textList(), {QStringLiteral("Ausgänge")});
    QTest::mouseDClick(textList()->viewport(), Qt::LeftButton);
    EXPECT_EQ(chooserLog().shown, 2);
    EXPECT_EQ(chooserLog().adressenFeld, QStringLiteral("Ausgänge"));
    EXPECT_EQ(texts(textList()), QStringList{QStringLiteral("Ausgänge")});
    // The chooser was let go once it closed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only after the deferred delete has run is the chooser no longer loaded.
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(QStringLiteral("frmAusgaenge")));
}

TEST_F(AddressTabsTest, TheListsKeysActAlsoWhileTheButtonsAreDisabled)
{
    // The BE 1 timer lock disables the buttons but not the lists.
    for (const char* name : {"cmdEdit", "cmdDeleteAdresse", "cmdWesenAdd", "cmdWesenDel"})
        button(name)->setEnabled(false);
    // Key_Enter here is the keypad key; the test above used Return.
    fill(textList(), {QStringLiteral("A"), QStringLiteral("B")});
    QTest::keyClick(textList(), Qt::Key_Enter);
    EXPECT_EQ(chooserLog().shown, 1);
    mark(textList(), {1});
    prompt.answer(MsgResult::Yes);
    QTest::keyClick(textList(), Qt::Key_Delete);
    EXPECT_EQ(texts(textList()), QStringList{QStringLiteral("B")});
    // One answer, so the Insert adds exactly one entry.
    fileAnswers = {picture(QStringLiteral("gesperrt.png"), 10, 10)};
    QTest::keyClick(pictureList(), Qt::Key_Insert);
    EXPECT_EQ(pictureList()->topLevelItemCount(), 1);
}

// One removal scenario: the 1-based positions to mark, with the first of them made current, the
// entries expected to remain, and the entry expected to be marked afterwards.
struct RemovalCase
{
    const char* name;
    std::initializer_list<int> marked;
    QStringList remaining;
    QString markedAfter; // empty: nothing marked
};

// After removal, the entry that now sits at the lowest removed position is marked and made
// current, or the last entry if that position is past the end. Marking 2 and 3 of A–E removes B
// and C, so D moves up to position 2 and is marked. Marking 4 and 5 leaves three entries, so C is
// marked.
TEST_F(AddressTabsTest, RemovingMarkedEntriesMarksTheEntryAtTheLowestRemovedPlace)
{
    // Real pictures, so the preview after a removal has something to show.
    QStringList five;
    for (const char* name : {"A", "B", "C", "D", "E"})
        five << picture(QLatin1String(name) + QStringLiteral(".png"), 20, 10);
    // Maps a letter to its picture path by its offset from 'A'; "D" gives index 3.
    auto at = [&five](const char* name) { return five.at(name[0] - 'A'); };
    const RemovalCase cases[] = {
        {"second and third", {2, 3}, {at("A"), at("D"), at("E")}, at("D")},
        {"fourth and fifth", {4, 5}, {at("A"), at("B"), at("C")}, at("C")},
        {"first", {1}, {at("B"), at("C"), at("D"), at("E")}, at("B")},
        {"all", {1, 2, 3, 4, 5}, {}, QString()},
    };
    for (const bool pictures : {false, true}) {
        QTreeWidget* list = pictures ? pictureList() : textList();
        for (const RemovalCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pictures ? " (pictures)" : " (texts)"));
            fill(list, five);
            mark(list, c.marked);
            // Clearing first makes messages()[0] this case's own question.
            prompt.clear();
            prompt.answer(MsgResult::Yes);
            button(pictures ? "cmdWesenDel" : "cmdDeleteAdresse")->click();
            ASSERT_EQ(prompt.messages().size(), 1u);
            EXPECT_EQ(
                prompt.messages()[0].text,
                pictures
                    ? QStringLiteral(
                          "Wollen Sie die markierten Einträge aus dem Bild-Adressen-Feld löschen?")
                    : QStringLiteral("Wollen Sie die markierten Einträge aus dem "
                                     "Text-Adressen-Feld löschen?"));
            EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
            EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
            EXPECT_EQ(texts(list), c.remaining);
            EXPECT_EQ(marked(list),
                      c.markedAfter.isEmpty() ? QStringList() : QStringList{c.markedAfter});
            if (!c.markedAfter.isEmpty()) {
                ASSERT_NE(list->currentItem(), nullptr);
                EXPECT_EQ(list->currentItem()->text(0), c.markedAfter);
            }
        }
    }
}

// No keeps the list as it is. With no marked entry, whether or not one is current, an information
// message asks the user to choose one. An empty list asks nothing at all.
TEST_F(AddressTabsTest, RemovalAsksFirstAndNoKeepsEverything)
{
    // Delete on the text list asks; No keeps the list.
    fill(textList(), {QStringLiteral("A"), QStringLiteral("B")});
    mark(textList(), {2});
    prompt.answer(MsgResult::No);
    QTest::keyClick(textList(), Qt::Key_Delete);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(texts(textList()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // Without a current entry the user is told to choose one.
    const std::pair<bool, QString> noChoice[] = {
        {false, QStringLiteral("Wählen Sie erst eine Adresse aus!")},
        {true, QStringLiteral("Wählen Sie erst ein Wesen aus!")}};
    for (const auto& [pictures, message] : noChoice) {
        QTreeWidget* list = pictures ? pictureList() : textList();
        // Neither a current entry nor a marked one; then a current entry that
        // is not marked, which leaves nothing to remove either.
        for (const bool withCurrent : {false, true}) {
            fill(list, {QStringLiteral("A"), QStringLiteral("B")});
            // NoUpdate with a null item leaves no current entry; with an item, that entry becomes
            // current without being marked.
            list->setCurrentItem(withCurrent ? list->topLevelItem(1) : nullptr, 0,
                                 QItemSelectionModel::NoUpdate);
            list->clearSelection();
            prompt.clear();
            QTest::keyClick(list, Qt::Key_Delete);
            ASSERT_EQ(prompt.messages().size(), 1u);
            EXPECT_EQ(prompt.messages()[0].text, message);
            EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
            EXPECT_EQ(list->topLevelItemCount(), 2);
        }
    }

    // An empty list: nothing is asked.
    textList()->clear();
    prompt.clear();
    // Unlike the non-empty lists above, an empty list produces no message when the button is
    // clicked.
    button("cmdDeleteAdresse")->click();
    EXPECT_TRUE(prompt.messages().empty());
}

// The add request carries its title and a filter string of description|pattern pairs. The picture
// filter is requested as index 2, which the dialog test below sees as combo index 1.
TEST_F(AddressTabsTest, AddingAPictureAsksTheDialogWithTheFiltersAndPreviewsIt)
{
    const QString path = picture(QStringLiteral("bild.png"), 200, 100);
    // The first answer is for the button and the second for the first Insert; the third call finds
    // the deque empty and cancels.
    fileAnswers = {path, path};
    tabs->setCurrentIndex(1);

    button("cmdWesenAdd")->click();
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].title, QStringLiteral("Wählen Sie den Pfad aus:"));
    EXPECT_EQ(
        fileRequests[0].filter,
        QStringLiteral("alle Dateien (*.*)|*.*|Bilder (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp"));
    EXPECT_EQ(fileRequests[0].filterIndex, 2);
    EXPECT_EQ(texts(pictureList()), QStringList{path});
    // Adding draws the preview for the new entry at once.
    EXPECT_FALSE(tabs->picture1().isNull());
    EXPECT_FALSE(tabs->previewSizeTwips().isEmpty());

    // Insert adds the same file a second time; only the new entry is marked.
    QTest::keyClick(pictureList(), Qt::Key_Insert);
    EXPECT_EQ(texts(pictureList()), (QStringList{path, path}));
    // Only the newly added entry is marked, and it is also made current.
    EXPECT_EQ(pictureList()->selectedItems(),
              QList<QTreeWidgetItem*>{pictureList()->topLevelItem(1)});
    EXPECT_EQ(pictureList()->currentItem(), pictureList()->topLevelItem(1));

    // A cancelled dialog changes nothing and says nothing.
    QTest::keyClick(pictureList(), Qt::Key_Insert);
    // The cancelled dialog still logged a request but added nothing.
    EXPECT_EQ(pictureList()->topLevelItemCount(), 2);
    EXPECT_TRUE(prompt.messages().empty());
}

// The program's own file dialog: its title, the filters as written with the
// pictures first, a picture whose name is in capitals listed, and only an
// existing file taken.
TEST_F(AddressTabsTest, TheFileDialogOffersTheFiltersAsWrittenAndPicturesInAnyLetterCase)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString karte = folder.file(QStringLiteral("KARTE.BMP"));
    ASSERT_TRUE(image.save(karte, "BMP"));
    test::touchFiles(folder.path(), {QStringLiteral("notiz.txt")});
    // The real dialog chooser replaces the scripted one, so fileAnswers goes unused in this test.
    tabs->setPictureFileChooser(makeDialogPictureFileChooser());
    tabs->setCurrentIndex(1);
    bool seen = false;
    // The handler runs while click() below is blocked in the dialog's own loop, so the poll has to
    // be armed before the click.
    test::whenModalMatches(
        host.get(), [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
        [&](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wählen Sie den Pfad aus:"));
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(test::filterTexts(*dialog),
                      (QStringList{QStringLiteral("alle Dateien (*.*)"),
                                   QStringLiteral("Bilder (*.jpg;*.gif;*.bmp)")}));
            EXPECT_EQ(test::filterList(*dialog)->currentIndex(), 1);
            dialog->setDirectory(folder.path());
            EXPECT_EQ(test::waitForListed(*dialog, {QStringLiteral("KARTE.BMP")}),
                      QStringList{QStringLiteral("KARTE.BMP")});
            test::chooseFile(*dialog, QStringLiteral("KARTE.BMP"));
            // Rejecting a dialog that is still open lets click() return even if choosing the file
            // failed.
            if (dialog->isVisible()) // the test goes on whatever went wrong
                dialog->reject();
        },
        "file dialog", 10000);
    button("cmdWesenAdd")->click();
    EXPECT_TRUE(seen);
    ASSERT_EQ(pictureList()->topLevelItemCount(), 1);
    // Compared as QFileInfo rather than as strings, so two spellings of the same path still count
    // as equal.
    EXPECT_EQ(QFileInfo(texts(pictureList()).value(0)), QFileInfo(karte));
}

TEST_F(AddressTabsTest, PreviewFitsIntoTheBoxBesideTheTabsHeight)
{
    // At 96 dots to the inch a pixel is 15 twips. The tab is 170 pixels
    // (2550 twips) high, so the box is 1335 wide and 2550 - 1270 = 1280 high.
    if (tabs->logicalDpiX() != 96)
        GTEST_SKIP() << "the sizes below are those of a 96-dpi screen";
    struct PreviewCase
    {
        const char* file;
        int widthPx;
        int heightPx;
        QSize expectedTwips;
    };
    // The picture is scaled by the smaller of the box-to-picture ratios, up or down. For breit:
    // 1335/3000 = 0.445 and 1280/1500 ≈ 0.853, so 0.445 applies and gives 1335 × 667.5. For klein:
    // 1280/150 is the smaller ratio, so the picture grows to 1280 × 1280.
    const PreviewCase cases[] = {
        {"breit.png", 200, 100, QSize(1335, 668)},  // 3000 x 1500: 667.5 rounds to 668
        {"hoch.png", 100, 300, QSize(427, 1280)},   // 1500 x 4500: 426.67
        {"klein.png", 10, 10, QSize(1280, 1280)},   // 150 x 150 is enlarged
        {"passend.png", 89, 85, QSize(1335, 1275)}, // 1335 x 1275 already fits the width
    };
    // A height of 170 pixels gives the 1280-twip box height used in these cases.
    tabs->resize(tabs->width(), 170);
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.file);
        fileAnswers = {picture(QLatin1String(c.file), c.widthPx, c.heightPx)};
        button("cmdWesenAdd")->click();
        EXPECT_EQ(tabs->previewSizeTwips(), c.expectedTwips);
        QWidget* preview = host->findChild<QWidget*>(QStringLiteral("imgBildAdresse"));
        // The preview widget itself is sized in pixels converted from the twips size.
        EXPECT_EQ(preview->size(), QSize(twips(tabs, c.expectedTwips.width()),
                                         twips(tabs, c.expectedTwips.height())));
    }
    EXPECT_TRUE(prompt.messages().empty());
}

// After the file is deleted, redrawing shows a message with no icon and empties the preview size,
// but Picture1 keeps its last image.
TEST_F(AddressTabsTest, AMissingPictureFileShowsItsErrorAndKeepsThePreviewEmpty)
{
    const QString path = picture(QStringLiteral("weg.png"), 50, 50);
    fileAnswers = {path};
    button("cmdWesenAdd")->click();
    const QImage before = tabs->picture1();
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(QFile::remove(path));

    prompt.clear();
    tabs->ShowBildAdresse();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Datei nicht gefunden"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    EXPECT_TRUE(tabs->previewSizeTwips().isEmpty());
    EXPECT_EQ(tabs->picture1(), before); // Picture1 keeps its last picture
}

// Removing the last picture clears both Picture1 and the preview size.
TEST_F(AddressTabsTest, RemovingTheOnlyPictureEmptiesPicture1AndThePreview)
{
    fileAnswers = {picture(QStringLiteral("eins.png"), 60, 40)};
    button("cmdWesenAdd")->click();
    ASSERT_FALSE(tabs->picture1().isNull());
    prompt.answer(MsgResult::Yes);
    QTest::keyClick(pictureList(), Qt::Key_Delete);
    EXPECT_EQ(pictureList()->topLevelItemCount(), 0);
    EXPECT_TRUE(tabs->picture1().isNull());
    EXPECT_TRUE(tabs->previewSizeTwips().isEmpty());
}

// a is square and b is wide. Down moves to b and redraws. Home moves back to a without redrawing,
// so the wide size stays. Up at the top does not move but does redraw, which brings back the
// square size.
TEST_F(AddressTabsTest, NavigationKeysRedrawThePreviewHomeAndEndDoNot)
{
    const QString a = picture(QStringLiteral("a.png"), 100, 100);
    const QString b = picture(QStringLiteral("b.png"), 300, 100);
    fill(pictureList(), {a, b});
    tabs->setCurrentIndex(1);
    pictureList()->setFocus();
    pictureList()->setCurrentItem(pictureList()->topLevelItem(0));
    tabs->ShowBildAdresse();
    const QSize square = tabs->previewSizeTwips();

    QTest::keyClick(pictureList(), Qt::Key_Down);
    EXPECT_EQ(pictureList()->currentItem()->text(0), b);
    EXPECT_NE(tabs->previewSizeTwips(), square);

    QTest::keyClick(pictureList(), Qt::Key_Home);
    EXPECT_EQ(pictureList()->currentItem()->text(0), a);
    EXPECT_NE(tabs->previewSizeTwips(), square); // still the wide one
    QTest::keyClick(pictureList(), Qt::Key_Up);  // at the top: stays, redraws
    EXPECT_EQ(tabs->previewSizeTwips(), square);
}

// One geometry rule: a control's left, width or height equals the tab's width or height less the
// offset in twips.
struct FitRow
{
    const char* control;
    char property; // 'l' left, 'w' width, 'h' height
    int offset;    // twips: the tab's width or height less this
};

TEST_F(AddressTabsTest, TheTabsControlsFollowItsSize)
{
    const FitRow rows[] = {
        {"TEXT_ADRESSEN_FELD", 'h', 470},  {"BILD_ADRESSEN_FELD", 'h', 470},
        {"imgBildAdresse", 'h', 1270},     {"cmdEdit", 'l', 1500},
        {"cmdDeleteAdresse", 'l', 1500},   {"cmdWesenAdd", 'l', 1500},
        {"cmdWesenDel", 'l', 1500},        {"imgBildAdresse", 'l', 1500},
        {"BILD_ADRESSEN_FELD", 'w', 1700}, {"TEXT_ADRESSEN_FELD", 'w', 1700},
        {"PictureAdressenText", 'w', 120}, {"PictureAdressenBild", 'w', 120},
        {"PictureAdressenText", 'h', 430}, {"PictureAdressenBild", 'h', 430},
    };
    // Both the width and the height are read back from the pixels the tab really got, because
    // converting twips to pixels rounds. The expectations are then built from that real size.
    for (const QSize twipsSize : {QSize(10000, 2548), QSize(7000, 3000)}) {
        tabs->resize(twips(tabs, twipsSize.width()), twips(tabs, twipsSize.height()));
        const int w = pixelsToTwips(tabs, tabs->width());
        const int h = pixelsToTwips(tabs, tabs->height());
        for (const FitRow& row : rows) {
            SCOPED_TRACE(std::string(row.control) + " " + row.property);
            QWidget* control = host->findChild<QWidget*>(QLatin1String(row.control));
            ASSERT_NE(control, nullptr);
            // At 96 dpi, for example, a tab 10000 twips wide puts cmdEdit's left at about 8500
            // twips, which is about 567 pixels.
            const int expected = twips(tabs, (row.property == 'h' ? h : w) - row.offset);
            const int actual = row.property == 'l'   ? control->x()
                               : row.property == 'w' ? control->width()
                                                     : control->height();
            // Pixels of twips and twips of pixels may differ by one pixel.
            EXPECT_NEAR(actual, expected, 1);
        }
    }

    // A tab too small for positive sizes keeps the sizes it had; the lefts move.
    QWidget* list = textList();
    // At 1000 × 400 twips the list height would come out at 400 − 470 = −70, which is not
    // positive, so the old height must stay. cmdEdit's left becomes 1000 − 1500 = −500 twips and
    // is applied anyway.
    const int listHeight = list->height();
    tabs->resize(twips(tabs, 1000), twips(tabs, 400));
    EXPECT_EQ(list->height(), listHeight);
    EXPECT_NEAR(button("cmdEdit")->x(), twips(tabs, pixelsToTwips(tabs, tabs->width()) - 1500), 1);
}

TEST_F(AddressTabsTest, WithoutAddressPanelsTheControlsLieOnThePages)
{
    // This level-5 window registers under its own name beside the fixture's level-2 host, and it
    // is destroyed at the end of the test. Without the panels, the same 1500 and 1700 offsets are
    // measured on the text page, relative to the list's left edge.
    AddressTabsHostStub be5(5, AddressTabsOptions{false});
    be5.resize(900, 600);
    be5.show();
    QApplication::processEvents();
    EXPECT_EQ(be5.findChild<QWidget*>(QStringLiteral("PictureAdressenText")), nullptr);
    EXPECT_EQ(be5.findChild<QWidget*>(QStringLiteral("PictureAdressenBild")), nullptr);
    AddressTabs* t = be5.addressTabs;
    t->resize(twips(t, 9000), twips(t, 2310));
    const int w = pixelsToTwips(t, t->width());
    QWidget* edit = be5.findChild<QWidget*>(QStringLiteral("cmdEdit"));
    // The buttons sit directly on the page here instead of in a panel.
    EXPECT_EQ(edit->parentWidget()->objectName(), QStringLiteral("TextAdressenSeite"));
    EXPECT_NEAR(edit->x() - t->textList()->x(), twips(t, w - 1500), 1);
    EXPECT_NEAR(t->textList()->width(), twips(t, w - 1700), 1);
}

} // namespace
