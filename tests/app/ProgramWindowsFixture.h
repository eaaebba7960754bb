#pragma once

// The program's own windows in the real main window, which stands on the
// whole 1280 x 1024 screen without being maximised; the data holds the file
// object ENERGIE, and the serial output is switched off (port 0).

#include "MainWindowTest.h"
#include "ProgramWindows.h"
#include "Zerin.h"

#include <QRect>

namespace zerin::test {

class ProgramWindowsTest : public MainWindowTest
{
protected:
    ProgramWindowsTest() : MainWindowFixture(MainWindowPlacement::at(QRect(0, 0, 1280, 1024))) {}

    void beforeMainWindow() override
    {
        ASSERT_TRUE(addFileObjectEnergie());
        useSerialPortZero();
        registerProgramWindows();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Zerin::setPrintLauncher(nullptr);
    }
};

} // namespace zerin::test
