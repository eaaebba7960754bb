# The main path through the real windows: the main window opens BE 2, the
# editor makes a file object, the chooser sets the text addresses, and a
# counted run drives the main window's sender until it ends by itself; a run
# whose line (a pseudo-terminal) goes away.
zerin_add_test(levels_text_e2e_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/e2e/Be2EndToEndTest.cpp
        ${PROJECT_SOURCE_DIR}/tests/shell/serial/PtyPair.cpp
        ${PROJECT_SOURCE_DIR}/tests/shell/serial/PtyPair.h
    LIBS zerin_levels_text zerin_shell Qt6::Test util)
target_include_directories(levels_text_e2e_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/serial)

# The terms a level window shows after a save moved its file list, for every
# level that shares the window code (BE 2, 4, 5, 6 and 7).
zerin_add_test(levels_text_shown_object_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/e2e/ShownObjectEndToEndTest.cpp
    LIBS zerin_levels_text zerin_levels_generator zerin_levels_codecreator zerin_shell Qt6::Test)
