#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace zerin::ostrapic {

// The box's display surface: its colour, with the last fitted picture kept as
// persistent content at its top-left corner until the next fit or the next
// colour. All of the box's events come from here; every argument is handed to
// the handlers by reference, and a handler's change comes back here (a key
// code set to 0 on a key press swallows the key).
class DisplayBox final : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayBox(QWidget* parent);

    qint32 backColorCode() const { return m_backColorCode; }
    // Setting the colour erases the painted picture.
    void setBackColor(qint32 code, const QColor& color);

    // The persistent content, painted at 0, 0.
    void setContent(const QPixmap& picture);
    void clearContent();
    bool hasContent() const { return !m_content.isNull(); }

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void gotFocus();
    void lostFocus();
    void keyDown(qint16& KeyCode, qint16& Shift);
    void keyPressed(qint16& KeyAscii);
    void keyUp(qint16& KeyCode, qint16& Shift);
    void mouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void mouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void mouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    qint32 m_backColorCode = 0;
    QColor m_backColor;
    QPixmap m_content;
    // The release that ends a double click is no second click.
    bool m_releaseEndsDoubleClick = false;
};

} // namespace zerin::ostrapic
