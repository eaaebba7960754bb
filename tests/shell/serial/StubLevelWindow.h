#pragma once

#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QWidget>

namespace zerin::test {

// A level window as the sender sees it: a form name in the window registry and
// a Startflag.
class StubLevelWindow final : public QWidget, public ILevelWindow
{
public:
    explicit StubLevelWindow(const QString& formName, qint32 startflag = 0) : m_startflag(startflag)
    {
        registerWindow(this, formName);
    }

    int textAddressCount() const override { return 0; }
    int pictureAddressCount() const override { return 0; }
    int levelNumber() const override { return 2; }
    qint32 Startflag() const override { return m_startflag; }
    void setStartflag(qint32 value) override { m_startflag = value; }
    std::optional<ListItemRef> selectedDatei() const override { return std::nullopt; }

private:
    qint32 m_startflag;
};

} // namespace zerin::test
