# The BE 1 timer from the main window through the real windows, and a start
# by the real clock.
zerin_add_test(timers_level1_e2e_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerDb.h
        ${CMAKE_CURRENT_LIST_DIR}/e2e/Be1TimerEndToEndTest.cpp
    LIBS zerin_timers_level1 zerin_levels_text zerin_shell Qt6::Test)
