#include "MultiLineBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zerin {

namespace {

// Whether Tab can take the focus from the box to another control of its
// window, as Qt's focus chain would.
bool somewhereToGo(const QWidget* box)
{
    for (QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain()) {
        if (w->window() == box->window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return true;
    }
    return false;
}

// The box moves the focus for Tab and Shift+Tab; a Tab it cannot pass on
// (no other control takes the focus, or Ctrl or Alt is held) would be typed
// into the text instead, and is dropped.
class TabKeeper final : public QObject
{
public:
    explicit TabKeeper(QWidget* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return true;
        return !somewhereToGo(static_cast<QWidget*>(watched));
    }
};

} // namespace

void passTabOn(QPlainTextEdit* box)
{
    box->setTabChangesFocus(true);
    new TabKeeper(box);
}

void passTabOn(QTextEdit* box)
{
    box->setTabChangesFocus(true);
    new TabKeeper(box);
}

} // namespace zerin
