/*
 * Drives a kovsImgBox through its inner display widget, named "Picture2", with mouse, key and
 * focus events sent straight to that widget. Each signal the box emits is recorded as a line of
 * text in m_log. sendEvent delivers synchronously, so the log is complete when a helper returns,
 * and the tests compare its exact order. The host records keys that get past the box, which shows
 * whether a key was swallowed. The signal arguments are references: most slots here only read
 * them, and one test writes to them.
 */
#include "kovsImgBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

using namespace zerin::ostrapic;

namespace {

// A host that records the keys that reach it past the box.
class KeyHost final : public QWidget
{
public:
    // Qt key codes in arrival order; the tests that check them clear the list first.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys << event->key();
        event->accept();
    }
};

// The host is a member and the box is its child, so the host deletes the box when the fixture
// ends, unless a test deletes it first and nulls the pointer.
class ImageBoxEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host.resize(300, 200);
        m_box = new kovsImgBox(&m_host);
        m_box->setGeometry(10, 10, 90, 81);
        m_host.show();
        // findChild searches all descendants by object name. The helpers below send their events
        // to this widget, not to the box.
        m_display = m_box->findChild<QWidget*>(QStringLiteral("Picture2"));
        ASSERT_NE(m_display, nullptr);
        logEvents();
    }

    // Connects every Pic signal to a slot that appends one line. It is called once in SetUp, so
    // each emission logs exactly once.
    void logEvents()
    {
        auto mouse = [this](const char* name) {
            // The coordinates are converted to double for arg, which prints 10.0 as "10" and 1.5
            // as "1.5", as the expected logs show.
            return [this, name](qint16& button, qint16& shift, float& x, float& y) {
                m_log << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QLatin1String(name))
                             .arg(button)
                             .arg(shift)
                             .arg(double(x))
                             .arg(double(y));
            };
        };
        auto key = [this](const char* name) {
            return [this, name](qint16& keyCode, qint16& shift) {
                m_log
                    << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(keyCode).arg(shift);
            };
        };
        QObject::connect(m_box, &kovsImgBox::PicMouseDown, mouse("MouseDown"));
        QObject::connect(m_box, &kovsImgBox::PicMouseMove, mouse("MouseMove"));
        QObject::connect(m_box, &kovsImgBox::PicMouseUp, mouse("MouseUp"));
        QObject::connect(m_box, &kovsImgBox::PicKeyDown, key("KeyDown"));
        QObject::connect(m_box, &kovsImgBox::PicKeyUp, key("KeyUp"));
        QObject::connect(m_box, &kovsImgBox::PicKeyPress, [this](qint16& keyAscii) {
            m_log << QStringLiteral("KeyPress %1").arg(keyAscii);
        });
        QObject::connect(m_box, &kovsImgBox::PicClick,
                         [this] { m_log << QStringLiteral("Click"); });
        QObject::connect(m_box, &kovsImgBox::PicDblClick,
                         [this] { m_log << QStringLiteral("DblClick"); });
        QObject::connect(m_box, &kovsImgBox::PicGotFocus,
                         [this] { m_log << QStringLiteral("GotFocus"); });
        QObject::connect(m_box, &kovsImgBox::PicLostFocus,
                         [this] { m_log << QStringLiteral("LostFocus"); });
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at,
               Qt::KeyboardModifiers modifiers = {})
    {
        // The global position is mapped from the display widget, so the local and global positions
        // agree.
        QMouseEvent event(type, at, m_display->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(m_display, &event);
    }

    void key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text,
             bool autoRepeat = false)
    {
        QKeyEvent event(type, qtKey, modifiers, text, autoRepeat);
        QApplication::sendEvent(m_display, &event);
    }

    KeyHost m_host;
    kovsImgBox* m_box = nullptr;
    QWidget* m_display = nullptr;
    QStringList m_log;
};

} // namespace

TEST_F(ImageBoxEvents, ClickGivesButtonShiftAndDisplayBoxPixels)
{
    // Left is button 1 and Control is shift 2. A left release inside the widget after a left press
    // adds Click after MouseUp.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 5}, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {10, 5}, Qt::ControlModifier);
    EXPECT_EQ(m_log, (QStringList{"MouseDown 1 2 10 5", "MouseUp 1 2 10 5", "Click"}));
}

TEST_F(ImageBoxEvents, OnlyALeftReleaseInsideTheBoxIsAClick)
{
    // Right is button 2 and Shift is shift 1. The left release at x = -5 lies outside the widget,
    // so no Click follows it.
    mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {3, 4});
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, {}, {3, 4}, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {3, 4});
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {-5, 4});
    EXPECT_EQ(m_log, (QStringList{"MouseDown 2 0 3 4", "MouseUp 2 1 3 4", "MouseDown 1 0 3 4",
                                  "MouseUp 1 0 -5 4"}));
}

TEST_F(ImageBoxEvents, DoubleClickSequence)
{
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {7, 8});
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {7, 8});
    // The second press arrives as a double-click event. The box reports DblClick for it and raises
    // no MouseDown.
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {7, 8});
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {7, 8});
    // The second press reports the double click; its release is no click.
    EXPECT_EQ(m_log, (QStringList{"MouseDown 1 0 7 8", "MouseUp 1 0 7 8", "Click", "DblClick",
                                  "MouseUp 1 0 7 8"}));
}

TEST_F(ImageBoxEvents, MouseMoveGivesTheHeldButtons)
{
    mouse(QEvent::MouseMove, Qt::NoButton, {}, {1.5, 2});
    // Held buttons add up: left 1 plus middle 4 gives 5. Alt gives shift 4.
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::MiddleButton, {3, 4},
          Qt::AltModifier);
    EXPECT_EQ(m_log, (QStringList{"MouseMove 0 0 1.5 2", "MouseMove 5 4 3 4"}));
}

TEST_F(ImageBoxEvents, KeysGiveVirtualKeyCodesAndTheTypedCharacter)
{
    // Key_A gives code 65 and Shift gives 1. Each press that carries text also raises KeyPress
    // with the character, 65 for "A".
    key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), true); // held
    // The auto-repeat release raises no KeyUp; only the final release does. F1 maps to 112 and,
    // having no text, raises no KeyPress.
    key(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), true);
    key(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    key(QEvent::KeyPress, Qt::Key_F1, {}, QString());
    key(QEvent::KeyRelease, Qt::Key_F1, {}, QString());
    EXPECT_EQ(m_log, (QStringList{"KeyDown 65 1", "KeyPress 65", "KeyDown 65 1", "KeyPress 65",
                                  "KeyUp 65 1", "KeyDown 112 0", "KeyUp 112 0"}));
}

TEST_F(ImageBoxEvents, KeyPressHandlerChangesTheCodeTheDisplayBoxGets)
{
    // A later handler sees the code an earlier one set; a code set to 0
    // swallows the key, any other lets it go on to the host.
    const struct
    {
        qint16 setTo;
        QList<int> keysAtHost;
    } cases[] = {{0, {}}, {66, {Qt::Key_A}}};
    // Slots run in the order they were connected. For 66 the host receives the original Key_A, not
    // a key for the new code.
    for (const auto& c : cases) {
        m_host.keys.clear();
        qint16 seen = -1;
        const auto changer = QObject::connect(m_box, &kovsImgBox::PicKeyPress,
                                              [&c](qint16& keyAscii) { keyAscii = c.setTo; });
        const auto reader = QObject::connect(m_box, &kovsImgBox::PicKeyPress,
                                             [&seen](qint16& keyAscii) { seen = keyAscii; });
        key(QEvent::KeyPress, Qt::Key_A, {}, QStringLiteral("a"));
        QObject::disconnect(changer);
        QObject::disconnect(reader);
        EXPECT_EQ(seen, c.setTo);
        EXPECT_EQ(m_host.keys, c.keysAtHost) << c.setTo;
    }
    // Without a handler that changes it, the key reaches the host.
    m_host.keys.clear();
    // "\r" is reported as KeyPress 13, and the Return key itself still reaches the host.
    key(QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"));
    EXPECT_EQ(m_host.keys, QList<int>{Qt::Key_Return});
    EXPECT_TRUE(m_log.contains(QStringLiteral("KeyPress 13")));
}

TEST_F(ImageBoxEvents, FocusEventsOnlyForFocusMovesBetweenControls)
{
    const struct
    {
        QEvent::Type type;
        Qt::FocusReason reason;
    } events[] = {
        {QEvent::FocusIn, Qt::TabFocusReason},
        {QEvent::FocusOut, Qt::ActiveWindowFocusReason}, // the window lost activation
        {QEvent::FocusIn, Qt::ActiveWindowFocusReason},
        {QEvent::FocusOut, Qt::PopupFocusReason}, // a menu or box over it
        {QEvent::FocusOut, Qt::MouseFocusReason},
    };
    // Only the tab-reason focus-in and the mouse-reason focus-out reach the log. Window-activation
    // and popup reasons raise nothing.
    for (const auto& e : events) {
        QFocusEvent event(e.type, e.reason);
        QApplication::sendEvent(m_display, &event);
    }
    EXPECT_EQ(m_log, (QStringList{"GotFocus", "LostFocus"}));
    // The box passes its focus on to the display widget, which takes focus both by tab and by
    // click.
    EXPECT_EQ(m_box->focusProxy(), m_display);
    EXPECT_EQ(m_display->focusPolicy(), Qt::StrongFocus);
}

TEST_F(ImageBoxEvents, DeletingABoxThatHasTheFocusRaisesNothing)
{
    m_host.activateWindow();
    // setFocus only moves the application focus in the active window, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    m_display->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), m_display);
    m_log.clear();

    // The focus leaves the display box while the box is being destroyed.
    delete m_box;
    m_box = nullptr;
    // After the deletion no widget has the focus, and no LostFocus was emitted on the way.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join(QStringLiteral(", ")).toStdString();
}
