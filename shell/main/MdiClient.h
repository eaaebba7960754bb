#pragma once

#include <QMdiArea>

namespace zerin {

// The main window's work area. It also tells when a child window's frame has
// left it, once the area has made the window after it the active one: a window
// that closes without being the active one changes no activation, so the
// area's own signals say nothing then.
class MdiClient final : public QMdiArea
{
    Q_OBJECT

public:
    explicit MdiClient(QWidget* parent = nullptr);

signals:
    void subWindowLeft();

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace zerin
