#pragma once

#include <QAction>
#include <QString>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace zerin::test {

// The button of a window's toolbar ("Toolbar1") of this key, as the user
// presses it; the test fails when the window has none.
inline QAction* toolbarKey(QWidget* window, const QString& key)
{
    if (auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))) {
        for (QAction* a : toolbar->actions()) {
            if (a->data().toString() == key)
                return a;
        }
    }
    ADD_FAILURE() << "no key " << key.toStdString();
    return nullptr;
}

} // namespace zerin::test
