#pragma once

// A main window for a test: shown, registered as the start-up registers it, with
// fake child windows behind the form names its menu items open.

#include "Clock.h"
#include "FakeChildWindow.h"
#include "MainWindowTest.h"
#include "ScriptedPrompt.h"
#include "UserLocale.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <memory>

namespace zerin::test {

class FakeChildMainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registry().clear();
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        window = openMainWindow(MainWindowPlacement::ofSize(1000, 700));
    }

    void TearDown() override
    {
        closeMainWindow(window);
        setClock(nullptr);
        resetUserLocale();
    }

    static WindowRegistry& registry() { return WindowRegistry::instance(); }

    // Makes the form open fake windows with the caption; counts them.
    void fakeForm(const QString& formName, const QString& caption)
    {
        registry().registerFactory(formName, [this, formName, caption] {
            ++created[formName];
            return new FakeChildWindow(formName, caption);
        });
    }

    QList<FakeChildWindow*> windowsOf(const QString& formName) const
    {
        QList<FakeChildWindow*> out;
        for (QWidget* w : registry().windowsOfForm(formName))
            out << dynamic_cast<FakeChildWindow*>(w);
        return out;
    }

    QWidget* active() const { return window->activeChild(); }

    FakeClock clock{QDateTime(QDate(2024, 12, 13), QTime(14, 5, 33))};
    ScriptedPrompt prompt;
    std::unique_ptr<Zerin> window;
    QHash<QString, int> created;
};

} // namespace zerin::test
