// The main window's "Fenster" arrangements over the program's child windows,
// as a user meets them on the 1280 x 1024 screen: "Über&lappend" gives every
// window at least the size it opens with (a window the user made larger keeps
// its size) and steps the places, so that each title bar stays in view;
// "Ü&bereinander" and "&Nebeneinander" give each window its share of the work
// area, and no control of any window is squeezed below the least size it can
// show: a window smaller than its controls lets the rest be scrolled or cut
// off, and Start stays a button the user can press.
// With ZERIN_GRAB_DIR set, the work area is written there after each
// arrangement.
#include "Database.h"
#include "ProgramWindowsFixture.h"
#include "WindowRegistry.h"
#include "Zerin.h"
#include "kovsImgBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// Every kind of child window, by the menu item that opens it.
const QStringList kEveryWindow = {
    QStringLiteral("Balancieren1"),  QStringLiteral("Balancieren2"), QStringLiteral("Balancieren3"),
    QStringLiteral("Balancieren4"),  QStringLiteral("Balancieren5"), QStringLiteral("Balancieren6"),
    QStringLiteral("Balancieren7"),  QStringLiteral("Timer1"),       QStringLiteral("Timer2"),
    QStringLiteral("Timer3"),        QStringLiteral("Timer4"),       QStringLiteral("Timer5"),
    QStringLiteral("Timer6"),        QStringLiteral("Timer7"),       QStringLiteral("Adressen"),
    QStringLiteral("Datenaustausch")};

bool inLayout(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && inLayout(item->layout(), w)))
            return true;
    }
    return false;
}

// A control whose size a layout or a sizer hands out; the others stand where
// the window's code puts them.
bool laidOut(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (qobject_cast<const QSplitter*>(parent))
        return true;
    return parent && parent->layout() && inLayout(parent->layout(), w);
}

// The least size a layout may give the control: its own minimum, else the
// least it asks for (nothing in a direction it lets go of).
QSize leastSize(const QWidget* w)
{
    QSize least = w->minimumSizeHint().expandedTo(QSize(0, 0));
    if (w->minimumWidth() > 0)
        least.setWidth(w->minimumWidth());
    if (w->minimumHeight() > 0)
        least.setHeight(w->minimumHeight());
    if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        least.setWidth(0);
    if (w->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        least.setHeight(0);
    return least;
}

// A control of one line's height, which the window's own code never makes
// lower than it opens.
bool oneLineControl(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->wordWrap() && label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QToolBar*>(w);
}

// The controls of a window the checks look at: named, shown, not the
// insides of a tab strip or of Qt's own parts.
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QTabBar*>(w->parentWidget()) || !w->isVisibleTo(window))
            continue;
        out << w;
    }
    return out;
}

QString sizeText(const QSize& s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

std::string sizeOf(const QSize& s)
{
    return sizeText(s).toStdString();
}

// Scrolls every scrolled part of its window so that `w` is in view, as the
// user would to reach it.
void scrollIntoView(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(w, 0, 0);
    }
    QApplication::processEvents();
}

class Arrangement : public test::ProgramWindowsTest
{
protected:
    // Opens the windows of these menu items, a further level window with the
    // user's Yes; the frames, in the order opened. The operations behind the
    // items open them: while the data exchange is active, the menu offers no
    // other window.
    QList<QMdiSubWindow*> open(const QStringList& items)
    {
        QList<QMdiSubWindow*> frames;
        for (const QString& item : items) {
            const int level = item.back().digitValue();
            if (item.startsWith(QLatin1String("Balancieren")) &&
                !WindowRegistry::instance()
                     .windowsOfForm(QStringLiteral("frmBalance%1").arg(level))
                     .isEmpty())
                prompt.answer(MsgResult::Yes);
            const QList<QMdiSubWindow*> before = window->mdiArea()->subWindowList();
            if (item == QLatin1String("Adressen"))
                window->Adressen();
            else if (item == QLatin1String("Datenaustausch"))
                window->Datenaustausch();
            else if (item.startsWith(QLatin1String("Balancieren")))
                window->Balancieren(level);
            else
                window->Timer(level);
            QApplication::processEvents();
            QMdiSubWindow* opened = nullptr;
            for (QMdiSubWindow* frame : window->mdiArea()->subWindowList()) {
                if (!before.contains(frame))
                    opened = frame;
            }
            EXPECT_TRUE(opened) << item.toStdString();
            if (opened)
                frames << opened;
        }
        QApplication::processEvents();
        return frames;
    }
    void closeAll()
    {
        for (QMdiSubWindow* frame : window->mdiArea()->subWindowList())
            frame->close();
        QApplication::processEvents();
        // Gone, as the event loop lets them go: a timer list still there would
        // be found again by its caption.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QRect area() const { return window->mdiArea()->viewport()->rect(); }

    // Chooses the arrangement; `label` names the picture, followed by the
    // arrangement's name.
    void arrange(const char* item, const QString& label)
    {
        chooseMenu(QString::fromLatin1(item));
        QApplication::processEvents();
        const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            window->grab().save(
                QStringLiteral("%1/Fenster-%2-%3.png").arg(dir, label, arrangementName(item)));
        }
    }
    static QString arrangementName(const char* item)
    {
        const QString name = QString::fromLatin1(item);
        if (name == QLatin1String("mnuWindowTileVertical"))
            return QStringLiteral("Uebereinander");
        if (name == QLatin1String("mnuWindowTileHorizontal"))
            return QStringLiteral("Nebeneinander");
        return name;
    }

    // Whether a click at the middle of `w` reaches it.
    bool pressable(QWidget* w) const
    {
        const QPoint at = window->mapFromGlobal(w->mapToGlobal(w->rect().center()));
        return w->isEnabled() && window->childAt(at) == w;
    }

    // "Über&lappend": each window takes `own` (within the work area, made
    // lower only where its place leaves less room below); the places step
    // down from the window at the back to the one in front, and each title
    // bar can be clicked.
    void expectCascaded(const QHash<QMdiSubWindow*, QSize>& own, const std::string& trace)
    {
        SCOPED_TRACE(trace);
        const QList<QMdiSubWindow*> frames =
            window->mdiArea()->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(frames.size(), own.size());
        for (int i = 0; i < frames.size(); ++i) {
            QMdiSubWindow* frame = frames[i];
            const std::string name = frame->windowTitle().toStdString();
            const QSize expected = own.value(frame).boundedTo(area().size());
            EXPECT_FALSE(frame->isMaximized()) << name;
            EXPECT_TRUE(area().contains(frame->geometry())) << name;
            EXPECT_EQ(frame->width(), expected.width()) << name;
            if (frame->geometry().bottom() != area().bottom()) {
                EXPECT_EQ(frame->height(), expected.height()) << name;
            }
            EXPECT_GE(frame->height(), expected.height() / 2) << name;
            if (i > 0) {
                EXPECT_TRUE(frame->y() > frames[i - 1]->y() || frame->y() == area().top())
                    << name << " at " << frame->x() << ", " << frame->y();
            }
            // The left end of the title bar, beside the window's icon.
            const int title = frame->widget()->y();
            const QPoint onTitle =
                frame->mapTo(window->mdiArea()->viewport(), QPoint(title + 4, title / 2));
            QWidget* hit = window->mdiArea()->viewport()->childAt(onTitle);
            EXPECT_TRUE(hit == frame || frame->isAncestorOf(hit)) << name << ": title covered";
        }
    }
};

TEST_F(Arrangement, CascadeGivesEveryWindowAtLeastItsOpeningSizeAndStepsThePlaces)
{
    QStringList levelsTimersAndAddresses;
    for (int level = 1; level <= 7; ++level)
        levelsTimersAndAddresses << QStringLiteral("Balancieren%1").arg(level)
                                 << QStringLiteral("Timer%1").arg(level);
    levelsTimersAndAddresses << QStringLiteral("Adressen");
    const QList<QStringList> sets = {
        {QStringLiteral("Timer2"), QStringLiteral("Adressen")},
        {QStringLiteral("Datenaustausch"), QStringLiteral("Timer1")},
        {QStringLiteral("Balancieren3"), QStringLiteral("Balancieren3"),
         QStringLiteral("Balancieren3")},
        {QStringLiteral("Balancieren2"), QStringLiteral("Timer2"), QStringLiteral("Adressen")},
        {QStringLiteral("Balancieren1"), QStringLiteral("Timer5"), QStringLiteral("Balancieren7"),
         QStringLiteral("Adressen"), QStringLiteral("Datenaustausch")},
        levelsTimersAndAddresses,
    };
    for (const QStringList& set : sets) {
        const QList<QMdiSubWindow*> frames = open(set);
        ASSERT_EQ(frames.size(), set.size());
        const QString label = set.size() > 5 ? QStringLiteral("Alle") : set.join(u'+');
        const std::string trace = label.toStdString();
        // Each window's opening size is the one it opens with when not
        // maximised; the window opened last stays maximised, as a level
        // window opens.
        QHash<QMdiSubWindow*, QSize> opening;
        for (QMdiSubWindow* frame : frames) {
            const bool maximised = frame->isMaximized();
            frame->showNormal();
            opening.insert(frame, frame->size());
            if (maximised && frame == frames.last())
                frame->showMaximized();
        }
        arrange("Ueberlappend", label);
        expectCascaded(opening, trace);

        // The sizes the windows had while they shared the work area are the
        // arrangement's, not the user's: each window takes its opening size
        // again.
        for (const char* shared : {"mnuWindowTileVertical", "mnuWindowTileHorizontal"}) {
            arrange(shared, label);
            arrange("Ueberlappend", label + u'-' + arrangementName(shared));
            expectCascaded(opening, trace + " after " + arrangementName(shared).toStdString());
        }

        // A window the user makes larger keeps its size; one made smaller
        // than it opens takes its opening size.
        arrange("mnuWindowTileHorizontal", label);
        QHash<QMdiSubWindow*, QSize> expected = opening;
        frames.first()->resize(
            opening.value(frames.first()).grownBy(QMargins(0, 0, 60, 40)).boundedTo(area().size()));
        expected.insert(frames.first(), frames.first()->size());
        if (frames.size() > 1)
            frames[1]->resize(opening.value(frames[1]).shrunkBy(QMargins(0, 0, 60, 40)));
        arrange("Ueberlappend", label + QStringLiteral("-vom-Anwender"));
        expectCascaded(expected, trace + " after the user's sizes");
        closeAll();
    }
}

// The arrangements that share the work area among 2, 3 and 4 windows: every
// kind of window takes its turn at those sizes, one above the other and side
// by side.
class SharedArea : public Arrangement, public ::testing::WithParamInterface<int>
{
};

TEST_P(SharedArea, NoControlIsSqueezedBelowTheLeastItCanShow)
{
    const int count = GetParam();
    QStringList kinds = kEveryWindow;
    // The last group is filled up with further BE 2 windows; then BE 3 windows
    // share the area among themselves.
    while (kinds.size() % count != 0)
        kinds << QStringLiteral("Balancieren2");
    for (int i = 0; i < count; ++i)
        kinds << QStringLiteral("Balancieren3");
    for (int first = 0; first < kinds.size(); first += count) {
        const QStringList group = kinds.mid(first, count);
        const QList<QMdiSubWindow*> frames = open(group);
        ASSERT_EQ(frames.size(), count);
        // The one-line controls as each window opened, and the picture boxes
        // at the size their window opens with.
        QHash<QWidget*, int> opened;
        for (QMdiSubWindow* frame : frames) {
            for (QWidget* w : controlsOf(frame->widget()))
                opened.insert(w, w->height());
        }
        QHash<QWidget*, int> pictureOpened;
        for (QMdiSubWindow* frame : frames) {
            frame->showNormal();
            QApplication::processEvents();
            for (QWidget* box : frame->widget()->findChildren<ostrapic::kovsImgBox*>())
                pictureOpened.insert(box, box->height());
        }
        for (const char* item : {"mnuWindowTileVertical", "mnuWindowTileHorizontal"}) {
            arrange(item, group.join(u'+'));
            QStringList squeezed;
            for (QMdiSubWindow* frame : frames) {
                QWidget* child = frame->widget();
                const QString where = frame->windowTitle() + QStringLiteral(" (") +
                                      sizeText(frame->size()) + QStringLiteral(")");
                for (QWidget* w : controlsOf(child)) {
                    QSize least;
                    if (laidOut(w))
                        least = leastSize(w);
                    else if (oneLineControl(w) && opened.contains(w))
                        least = QSize(0, opened.value(w));
                    else if (pictureOpened.contains(w))
                        least = QSize(0, pictureOpened.value(w));
                    else
                        continue;
                    if (w->width() < least.width() || w->height() < least.height())
                        squeezed << where + QStringLiteral(" | ") + w->objectName() +
                                        QStringLiteral(" | ") + sizeText(w->size()) +
                                        QStringLiteral(" | at least ") + sizeText(least);
                }
                // A level window's Start: reached, at its height, and pressed.
                if (QRegularExpression(QStringLiteral("^frmBalance[1-7]$"))
                        .match(child->objectName())
                        .hasMatch()) {
                    auto* start = child->findChild<QPushButton*>(QStringLiteral("Command1"));
                    ASSERT_TRUE(start) << where.toStdString();
                    scrollIntoView(start);
                    EXPECT_TRUE(pressable(start)) << item << ": " << where.toStdString()
                                                  << " Start at " << sizeOf(start->size());
                }
                // BE 3's last picture box of the balancing field: scrolled to,
                // it shows whole.
                if (auto* box = child->findChild<QWidget*>(QStringLiteral("BILD_OBJEKT_12"))) {
                    scrollIntoView(box);
                    EXPECT_EQ(box->visibleRegion().boundingRect(), box->rect())
                        << item << ": " << where.toStdString();
                }
            }
            EXPECT_TRUE(squeezed.isEmpty())
                << item << ", " << count << " windows; window | control | size | least:\n"
                << squeezed.join(u'\n').toStdString();
        }
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SharedArea, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param);
                         });

} // namespace
