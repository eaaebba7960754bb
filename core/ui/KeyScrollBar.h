#pragma once

#include <QScrollBar>

namespace zerin {

// A scroll bar the keyboard reaches, as the user knows it from the platform
// the program comes from: it takes the focus by Tab and by a click, and
// answers Left and Up with one small step down, Right and Down with one small
// step up, Page Up and Page Down with a large step, Home with the minimum and
// End with the maximum. Qt's own scroll bar takes no focus, and its inverted
// controls turn Left into a step up. With the focus, its thumb carries the
// focus frame, so that the user sees where the keys go.
class KeyScrollBar final : public QScrollBar
{
    Q_OBJECT

public:
    explicit KeyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zerin
