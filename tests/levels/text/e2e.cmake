# The main path through the real windows: the main window opens BE 2, the
# editor makes a file object, the chooser sets the text addresses, and a
# counted run drives the main window's sender until it ends by itself.
zerin_add_test(levels_text_e2e_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/e2e/Be2EndToEndTest.cpp
    LIBS zerin_levels_text zerin_shell Qt6::Test)
