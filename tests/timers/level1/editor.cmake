# The BE 1 timer's entry editor.
zerin_add_test(timers_level1_editor_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerDb.h
        ${CMAKE_CURRENT_LIST_DIR}/core/FakeBalance1.h
        ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalanceTimerEditTest.cpp
    LIBS zerin_timers_level1 Qt6::Test)
