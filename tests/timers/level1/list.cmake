# The BE 1 timer list window.
zerin_add_test(timers_level1_list_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerDb.h
        ${CMAKE_CURRENT_LIST_DIR}/core/FakeBalance1.h
        ${CMAKE_CURRENT_LIST_DIR}/list/frmBalanceTimerTest.cpp
    LIBS zerin_timers_level1)
