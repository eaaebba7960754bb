#include "TitleWidth.h"

#include <QDialog>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace zerin;

namespace {

const QString kLongTitle =
    QStringLiteral("Klicken Sie auf 'Abbrechen' zum Beenden oder 'OK' zum Ignorieren.");

// The program's dialogs as they are shown and retitled: each one too narrow for
// its title grows to the width the title needs as a window manager writes it;
// a fixed one stays fixed, a sizable one can still be made narrower, a wider
// one keeps its width.
TEST(TitleWidth, DialogsGrowForTheirTitles)
{
    QObject owner;
    fitDialogsToTheirTitles(&owner);

    struct Case
    {
        const char* name;
        bool fixed;
        int width;
        QString titleShown;
        QString titleAfter; // set while shown; empty: none
    };
    const std::vector<Case> cases = {
        {"fixed", true, 100, kLongTitle, {}},
        {"sizable", false, 100, kLongTitle, {}},
        {"wider", true, 1000, QStringLiteral("Info"), {}},
        {"retitled", true, 300, QStringLiteral("Info"), kLongTitle},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        dialog.setWindowTitle(c.titleShown);
        if (c.fixed)
            dialog.setFixedSize(c.width, 80);
        else
            dialog.resize(c.width, 80);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << c.name;
        if (!c.titleAfter.isEmpty())
            dialog.setWindowTitle(c.titleAfter);

        const int needed = titleFittingWidth(&dialog, dialog.windowTitle());
        EXPECT_EQ(dialog.width(), std::max(c.width, needed)) << c.name;
        EXPECT_EQ(dialog.height(), 80) << c.name;
        EXPECT_EQ(dialog.minimumWidth() == dialog.maximumWidth(), c.fixed) << c.name;
    }
}

} // namespace
