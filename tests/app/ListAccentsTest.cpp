// Capitals with accents and dots in the program's lists, as a user reads them
// in the real main window: every term is stored in capitals, and "ÄÖÜÉ" must
// show its dots and its accent in every list, table and combo-box list that
// holds it, as tall as the same text drawn with room to spare; a row cut at
// the font's height reads "AOUE". With ZERIN_GRAB_DIR set, each window is
// written there as it was measured.
#include "Database.h"
#include "MainWindowTest.h"
#include "ProgramWindows.h"
#include "TextInk.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

const QString kCapitals = QStringLiteral("ÄÖÜÉ");

struct ListCase
{
    const char* where;                // the window, as the user names it
    std::function<void(Zerin*)> open; // opens it from the main window
    const char* form;                 // its form
    const char* dialog = nullptr;     // a dialog it opens, holding the list
    const char* opener = nullptr;     // the toolbar key or button that opens the dialog
    const char* list = nullptr;       // the list, or the combo box whose list is measured
    bool comboList = false;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.where << " " << c.list;
}

void grab(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QStringLiteral("/accents-") + name + QStringLiteral(".png"));
}

// The first cell whose text starts with `start`.
QModelIndex findCell(const QAbstractItemModel* model, const QString& start)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toString().startsWith(start))
                return index;
        }
    }
    return {};
}

class ListAccents : public test::MainWindowTestWithParam<ListCase>
{
protected:
    void beforeMainWindow() override
    {
        // "ABC" comes first and is the current row, with a frame of its own;
        // the terms of the object "ABC" hold the capitals.
        for (const char* sql : {
                 "INSERT INTO Datei (Datei) VALUES ('ABC')",
                 "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'ÄÖÜÉ', Max(DateiNr) "
                 "FROM Datei",
                 "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'ABC', Max(DateiNr) "
                 "FROM Datei",
                 "INSERT INTO Datei (Datei) VALUES ('ÄÖÜÉ')",
                 "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'ÄÖÜÉ', Max(DateiNr) "
                 "FROM Datei",
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES (1, 'ÄÖÜÉ')",
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES (2, 'ABC')",
             })
            ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(sql))) << sql;
        registerProgramWindows();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Zerin::setPrintLauncher(nullptr);
    }

    // The row holding the capitals shows them as tall as they are.
    static void expectAccentsShown(QWidget* window, const ListCase& c)
    {
        QAbstractItemView* view = nullptr;
        QComboBox* combo = nullptr;
        if (c.comboList) {
            combo = window->findChild<QComboBox*>(QString::fromLatin1(c.list));
            ASSERT_NE(combo, nullptr) << c.list;
            combo->showPopup();
            QApplication::processEvents();
            view = combo->view();
        } else {
            view = window->findChild<QAbstractItemView*>(QString::fromLatin1(c.list));
        }
        ASSERT_NE(view, nullptr) << c.list;
        const QModelIndex index = findCell(view->model(), kCapitals);
        ASSERT_TRUE(index.isValid()) << "no row " << kCapitals.toStdString();
        const QString text = index.data().toString();
        const QVariant itemFont = index.data(Qt::FontRole);
        const QFont font = itemFont.isValid() ? itemFont.value<QFont>() : view->font();

        const test::InkRows whole = test::unclippedInk(text, font);
        const QImage cell = test::grabCell(view, index);
        const test::InkRows shown = test::inkRows(cell);
        grab(c.comboList ? view->window() : window,
             QString::fromLatin1(c.where) + u'-' + QString::fromLatin1(c.list));
        EXPECT_EQ(shown.height(), whole.height())
            << "\"" << text.toStdString() << "\" in a cell " << cell.height()
            << " pixels high: ink from row " << shown.top << " to " << shown.bottom;
        if (combo)
            combo->hidePopup();
    }
};

TEST_P(ListAccents, CapitalsShowTheirAccentsAndDots)
{
    const ListCase& c = GetParam();
    c.open(window.get());
    QApplication::processEvents();
    QWidget* w = WindowRegistry::instance().windowsOfForm(QString::fromLatin1(c.form)).value(0);
    ASSERT_NE(w, nullptr) << c.form;
    if (!c.dialog) {
        expectAccentsShown(w, c);
        return;
    }
    bool opened = false;
    whenModalOpens(QString::fromLatin1(c.dialog), [&](QWidget* dialog) {
        opened = true;
        expectAccentsShown(dialog, c);
        dialog->close();
    });
    const QString opener = QString::fromLatin1(c.opener);
    if (auto* button = w->findChild<QAbstractButton*>(opener))
        button->click();
    else
        test::toolbarKey(w, opener)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(opened) << c.dialog;
}

// The one line of a label no taller than its font: the main window's first
// status panel, as the data exchange counts the objects it takes over.
using LabelAccents = test::MainWindowTest;

TEST_F(LabelAccents, StatusPanelShowsTheDotsOfItsCapitals)
{
    auto* bar = window->findChild<QStatusBar*>(QStringLiteral("StatusBar2"));
    ASSERT_NE(bar, nullptr);
    auto* panel = bar->findChild<QLabel*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    const QString text = QStringLiteral("Übernahme Datei: 99999");
    window->setStatusPanelText(1, text);
    QApplication::processEvents();
    const test::InkRows whole = test::unclippedInk(text, panel->font());
    const test::InkRows shown = test::inkRows(panel->grab(panel->contentsRect()).toImage());
    grab(bar, QStringLiteral("StatusBar2"));
    EXPECT_EQ(shown.height(), whole.height())
        << "ink from row " << shown.top << " to " << shown.bottom << " of "
        << panel->contentsRect().height();
}

const auto level = [](int n) { return [n](Zerin* z) { z->Balancieren(n); }; };
const auto timer = [](int n) { return [n](Zerin* z) { z->Timer(n); }; };

INSTANTIATE_TEST_SUITE_P(
    EveryList, ListAccents,
    ::testing::Values(
        ListCase{"BE2", level(2), "frmBalance2", nullptr, nullptr, "lvwDatei"},
        ListCase{"BE2", level(2), "frmBalance2", nullptr, nullptr, "lvwDateiBegriffe"},
        ListCase{"BE2", level(2), "frmBalance2", nullptr, nullptr, "Patient", true},
        ListCase{"BE1", level(1), "frmBalance1", nullptr, nullptr, "lvwDateiBegriffe"},
        ListCase{"BE7", level(7), "frmBalance7", nullptr, nullptr, "lvwDatei"},
        ListCase{"Ausgaenge", level(2), "frmBalance2", "frmAusgaenge", "cmdEdit", "lvwAdressen"},
        ListCase{"TimerBE1", timer(1), "frmBalanceTimer", "frmBalanceTimerEdit", "new", "lvwDatei"},
        ListCase{"TimerBE2", timer(2), "frmBalanceTimer2", "frmBalanceTimer2Edit", "new",
                 "lvwDatei"},
        ListCase{"Adressen", [](Zerin* z) { z->Adressen(); }, "frmAdresse", nullptr, nullptr,
                 "Patient", true},
        ListCase{"Datenaustausch", [](Zerin* z) { z->Datenaustausch(); }, "frmDatenaustausch",
                 nullptr, nullptr, "lvwDatei"}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        return std::string(info.param.where) + "_" + info.param.list;
    });

} // namespace
