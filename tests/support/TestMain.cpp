#include "PrivateXServer.h"
#include "ProgramStyle.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test on the X11 platform runs on an X server of its own; listing the
    // tests needs none.
    std::optional<zerin::test::PrivateXServer> xServer;
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        bool listing = false;
        for (int i = 1; i < argc; ++i)
            listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
        if (listing) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else {
            std::string error;
            if (!xServer.emplace().start(&error)) {
                std::fprintf(stderr, "No X server for the tests: %s\n", error.c_str());
                return 1;
            }
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZerinTests"));
    // The windows under test look as the program shows them.
    zerin::useProgramStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
