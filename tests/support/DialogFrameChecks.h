#pragma once

#include <QLayout>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace zerin::test {

// The frame of every modal dialog of the program: Qt's dialog type, a title
// bar with its close button and never a minimise or maximise button (also
// none that a platform would add by default), and a size fixed or free as the
// dialog's description says.
inline void expectDialogFrame(QWidget* dialog, bool fixed)
{
    ASSERT_NE(dialog, nullptr);
    const std::string name = dialog->objectName().toStdString();
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << name;
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << name;
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << name;
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << name;
    EXPECT_TRUE(flags & Qt::WindowTitleHint) << name;
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << name;
    if (dialog->windowHandle()) { // what went to the platform, once shown
        EXPECT_EQ(dialog->windowHandle()->flags(), flags) << name;
    }
    if (QLayout* layout = dialog->layout())
        layout->activate();
    if (fixed)
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << name;
    else
        EXPECT_NE(dialog->minimumSize(), dialog->maximumSize()) << name;
}

// The shown dialog belongs to `owner`'s window: the window manager keeps it
// above that window.
inline void expectOwnedBy(const QWidget* dialog, const QWidget* owner)
{
    ASSERT_TRUE(dialog && owner && dialog->windowHandle());
    EXPECT_EQ(dialog->windowHandle()->transientParent(), owner->window()->windowHandle())
        << dialog->objectName().toStdString();
}

// The two frames share their centre, within a pixel of rounding.
inline void expectCentredOn(const QWidget* dialog, const QRect& area)
{
    const QPoint offset = dialog->frameGeometry().center() - area.center();
    EXPECT_LE(std::abs(offset.x()), 1) << dialog->objectName().toStdString();
    EXPECT_LE(std::abs(offset.y()), 1) << dialog->objectName().toStdString();
}

} // namespace zerin::test
