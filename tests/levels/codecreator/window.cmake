# The BE 7 window on the level-window base, with its code creator.
zerin_add_test(levels_codecreator_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance7Test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/Be7WindowGrabs.cpp
    LIBS zerin_levels_codecreator zerin_shell Qt6::Test
    GRABS Be7Grabs.*)
target_include_directories(levels_codecreator_window_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window)
