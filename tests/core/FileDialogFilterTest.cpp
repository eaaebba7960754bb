// File dialogs with the common dialog's filter text: the list offers the
// texts as written, the first chosen filter as asked, and the patterns match
// names in any letter case.
#include "FileDialogFilter.h"

#include "FileDialogView.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

// Nine names in mixed letter cases, with a name that has no extension, a ".jpeg" that the "*.jpg"
// pattern must leave out, and two spellings of ".xml"; the first filter of the first case lists
// all nine, "ohne" included.
const QStringList kNames = {
    QStringLiteral("see.jpg"),   QStringLiteral("FOTO.JPG"),  QStringLiteral("Baum.Gif"),
    QStringLiteral("karte.BMP"), QStringLiteral("brief.txt"), QStringLiteral("ohne"),
    QStringLiteral("see.jpeg"),  QStringLiteral("daten.XML"), QStringLiteral("mehr.xml")};

TEST(FileDialogFilter, TextsAsWrittenAndPatternsInAnyLetterCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    touchFiles(folder.path(), kNames);

    // The filter text in the common dialog's "text|patterns|text|patterns" form, the one-based
    // index of the filter chosen first, the texts the dialog's list should offer, and for each
    // filter the names it should list.
    const struct
    {
        const char* filter;
        int index;
        QStringList texts;
        QList<QStringList> listed; // per filter
    } cases[] = {
        {"alle Dateien (*.*)|*.*|Bilder (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp",
         2,
         {QStringLiteral("alle Dateien (*.*)"), QStringLiteral("Bilder (*.jpg;*.gif;*.bmp)")},
         {kNames,
          {QStringLiteral("see.jpg"), QStringLiteral("FOTO.JPG"), QStringLiteral("Baum.Gif"),
           QStringLiteral("karte.BMP")}}},
        {"alle xml-Dateien|*.xml",
         1,
         {QStringLiteral("alle xml-Dateien")},
         {{QStringLiteral("daten.XML"), QStringLiteral("mehr.xml")}}},
    };
    for (const auto& c : cases) {
        QFileDialog dialog;
        setFileDialogFilter(dialog, QString::fromUtf8(c.filter), c.index);
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog)) << c.filter;
        dialog.setDirectory(folder.path());
        dialog.show();
        EXPECT_EQ(filterTexts(dialog), c.texts) << c.filter;
        ASSERT_NE(filterList(dialog), nullptr);
        // The index is one-based while the dialog list counts from zero, so index 2 must select
        // the list's second entry, 1.
        EXPECT_EQ(filterList(dialog)->currentIndex(), c.index - 1) << c.filter;
        // The filter chosen first, then each in turn as the user picks it.
        const auto sorted = [](QStringList names) {
            names.sort(Qt::CaseInsensitive);
            return names;
        };
        EXPECT_EQ(waitForListed(dialog, c.listed.at(c.index - 1)), sorted(c.listed.at(c.index - 1)))
            << c.filter;
        // Every filter is picked in turn, the one chosen first included, by its zero-based
        // position.
        for (int i = 0; i < c.listed.size(); ++i) {
            pickFilter(dialog, i);
            EXPECT_EQ(waitForListed(dialog, c.listed.at(i)), sorted(c.listed.at(i)))
                << c.filter << " filter " << i;
        }
    }
}

TEST(FileDialogFilter, NameFiltersCarryThePatternsInQtsForm)
{
    // "*.*" turns into Qt's "*" so that "ohne" matches too; the semicolon-separated patterns go
    // into one bracket separated by blanks, after the text as written, even when that text already
    // shows patterns.
    EXPECT_EQ(fileDialogNameFilters(QStringLiteral(
                  "alle Dateien (*.*)|*.*|Bilder (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp")),
              (QStringList{QStringLiteral("alle Dateien (*.*) (*)"),
                           QStringLiteral("Bilder (*.jpg;*.gif;*.bmp) (*.jpg *.gif *.bmp)")}));
    // A text without patterns in brackets gets its single pattern in brackets after it.
    EXPECT_EQ(fileDialogNameFilters(QStringLiteral("alle xml-Dateien|*.xml")),
              QStringList{QStringLiteral("alle xml-Dateien (*.xml)")});
    // A text without its patterns offers nothing.
    EXPECT_TRUE(fileDialogNameFilters(QStringLiteral("nur Text")).isEmpty());
}

} // namespace
