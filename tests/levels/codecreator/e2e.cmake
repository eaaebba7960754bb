# The main path through the real windows: the main window opens BE 7, the code
# creator's codes are copied and saved, and an endless run drives the sender.
zerin_add_test(levels_codecreator_e2e_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/Be7EndToEndTest.cpp
    LIBS zerin_levels_codecreator zerin_shell Qt6::Test)
