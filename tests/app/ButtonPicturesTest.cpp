// The pictures of the buttons as a user meets them in the real main window:
// every print button shows a picture of its own, none of the floppy disks of
// saving; every delete button that works shows its picture in colour (grey
// only while it is disabled); the date picker's button shows a calendar.
#include "Database.h"
#include "MainWindowTest.h"
#include "ProgramWindows.h"
#include "ToolPictures.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStyle>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

constexpr int kSize = 20;

QImage imageOf(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(kSize, kSize), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixels of a picture drawn in colour: opaque, neither grey nor near
// black or white.
int colouredPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && c.hsvSaturation() > 100 && c.value() > 60)
                ++count;
        }
    }
    return count;
}

class ButtonPictures : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        ASSERT_TRUE(ExecuteSQL(QStringLiteral(
            "INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('ENERGIE', 0, 16777215)")));
        registerProgramWindows();
    }

    static QWidget* childOf(const QString& form)
    {
        return WindowRegistry::instance().windowsOfForm(form).value(0);
    }
    static QList<QAction*> toolbarActions(QWidget* w)
    {
        auto* toolbar = w ? w->findChild<QToolBar*>(QStringLiteral("Toolbar1")) : nullptr;
        EXPECT_TRUE(toolbar) << (w ? w->objectName().toStdString() : "no window");
        return toolbar ? toolbar->actions() : QList<QAction*>();
    }
};

TEST_F(ButtonPictures, PrintDeleteAndDatePickerShowWhatTheyDo)
{
    Zerin* z = window.get();
    z->Balancieren(2);
    z->Balancieren(3);
    z->Timer(1);
    z->Timer(2);
    z->Adressen();
    QApplication::processEvents();
    const QStringList forms = {QStringLiteral("frmBalance2"), QStringLiteral("frmBalance3"),
                               QStringLiteral("frmBalanceTimer"),
                               QStringLiteral("frmBalanceTimer2"), QStringLiteral("frmAdresse")};

    // The pictures of saving: the style's disks and every "Speichern" button.
    QList<QImage> savePictures = {imageOf(z->style()->standardIcon(QStyle::SP_DialogSaveButton)),
                                  imageOf(z->style()->standardIcon(QStyle::SP_DriveFDIcon))};
    for (const QString& form : forms) {
        for (QAction* a : toolbarActions(childOf(form))) {
            if (a->toolTip().startsWith(QStringLiteral("Speichern")))
                savePictures << imageOf(a->icon());
        }
    }

    int printButtons = 0;
    int deleteButtons = 0;
    for (const QString& form : forms) {
        QWidget* w = childOf(form);
        ASSERT_TRUE(w) << form.toStdString();
        auto* toolbar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        for (QAction* a : toolbarActions(w)) {
            const std::string name = form.toStdString() + " " + a->toolTip().toStdString();
            if (a->toolTip().startsWith(QStringLiteral("Druck"))) {
                ++printButtons;
                EXPECT_FALSE(savePictures.contains(imageOf(a->icon()))) << name;
                EXPECT_TRUE(imageOf(a->icon()) == imageOf(toolIcon(ToolPicture::Print))) << name;
            }
            if (a->toolTip().contains(QStringLiteral("löschen"), Qt::CaseInsensitive)) {
                ++deleteButtons;
                // As the toolbar shows it: in colour while it works.
                QWidget* button = toolbar->widgetForAction(a);
                ASSERT_TRUE(button) << name;
                const QImage shown = button->grab().toImage();
                if (a->isEnabled())
                    EXPECT_GT(colouredPixels(shown), 8) << name;
                EXPECT_GT(colouredPixels(imageOf(a->icon())), 8) << name;
                EXPECT_EQ(colouredPixels(imageOf(a->icon(), QIcon::Disabled)), 0) << name;
            }
        }
    }
    // "Druck Datei-Objekte", "Druck Dateien" twice, two timer lists, addresses.
    EXPECT_EQ(printButtons, 7);
    // "Datei löschen" twice, delete and delete done twice, addresses.
    EXPECT_EQ(deleteButtons, 7);

    // The date picker's button in the BE 1 timer editor.
    bool opened = false;
    whenModalOpens(QStringLiteral("frmBalanceTimerEdit"), [&](QWidget* editor) {
        opened = true;
        auto* pick = editor->findChild<QAbstractButton*>(QStringLiteral("cmdDatePickBalBeginn"));
        if (pick) {
            const QImage shown = imageOf(pick->icon());
            EXPECT_FALSE(shown ==
                         imageOf(editor->style()->standardIcon(QStyle::SP_FileDialogInfoView)));
            EXPECT_TRUE(shown == imageOf(toolIcon(ToolPicture::Calendar)));
        } else {
            ADD_FAILURE() << "no cmdDatePickBalBeginn";
        }
        editor->close();
    });
    for (QAction* a : toolbarActions(childOf(QStringLiteral("frmBalanceTimer")))) {
        if (a->data().toString() == QLatin1String("new"))
            a->trigger();
    }
    EXPECT_TRUE(opened);
}

} // namespace
