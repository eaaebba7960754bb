/*
 * Turns a set of checkable buttons into one keyboard group. A filter object, owned by the first
 * option, watches the keys and focus losses of every option. Arrow keys move round the list in its
 * given order and click the option they reach. Each toggle or focus loss leaves Tab focus only on
 * the checked option, or on every option while none is checked. Options destroyed earlier are
 * skipped through guarded pointers.
 */
#include "OptionGroup.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace zerin {

namespace {

class OptionKeys final : public QObject
{
public:
    OptionKeys(const QList<QAbstractButton*>& options, QObject* parent) : QObject(parent)
    {
        for (QAbstractButton* option : options) {
            m_options.append(option);
            option->installEventFilter(this);
            connect(option, &QAbstractButton::toggled, this, &OptionKeys::placeTabStop);
        }
        placeTabStop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return arrow(static_cast<QAbstractButton*>(watched), static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
            // Qt moves the Tab stop to the option that takes the focus, chosen
            // or not (a press of the mouse released beside it); once the focus
            // leaves it, the stop goes back to the choice.
            placeTabStop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool arrow(QAbstractButton* from, const QKeyEvent* key)
    {
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        default:
            return false;
        }
        // Any modifier other than the keypad flag leaves the key to the button itself.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const int start = int(m_options.indexOf(from));
        if (start < 0)
            return false;
        const int count = int(m_options.size());
        for (int i = 1; i < count; ++i) {
            // Wraps both ways: with 4 options, start 0 and step -1, i = 1 gives ((-1) % 4 + 4) % 4
            // = 3, the last option.
            QAbstractButton* next = m_options.at(((start + step * i) % count + count) % count);
            if (next && next->isEnabled() && next->isVisible()) {
                next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                // Clicking the option also toggles it, and the toggle moves the Tab stop to it
                // through the connected slot.
                if (!next->isChecked())
                    next->click();
                break;
            }
        }
        // The arrow is consumed even when no other option is enabled and visible, so the focus
        // stays where it is.
        return true;
    }

    void placeTabStop()
    {
        QAbstractButton* chosen = nullptr;
        for (const QPointer<QAbstractButton>& option : std::as_const(m_options)) {
            if (option && option->isChecked())
                chosen = option;
        }
        // Without a choice every option stays a Tab stop.
        for (const QPointer<QAbstractButton>& option : std::as_const(m_options)) {
            if (!option)
                continue;
            const Qt::FocusPolicy policy = option->focusPolicy();
            // Only the chosen option keeps the Tab flag; the policy's other flags, such as click
            // focus, stay as they were.
            const bool stop = !chosen || option == chosen;
            option->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                        : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    QList<QPointer<QAbstractButton>> m_options;
};

} // namespace

void keyboardChoosesIn(const QList<QAbstractButton*>& options)
{
    // An empty list gets no filter; otherwise the filter goes away with the first option.
    if (!options.isEmpty())
        new OptionKeys(options, options.first());
}

} // namespace zerin
