#pragma once

#include <QWidget>

class QToolButton;

namespace zerin {

// An up-down spin control beside a text box. It is not bound to its box: it
// only reports the clicks on its arrows, and its owner decides what a click
// does to the box's text (a box may hold any text, which a QSpinBox would not
// keep).
class UpDown final : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void upClick();
    void downClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};

} // namespace zerin
