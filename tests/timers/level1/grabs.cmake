# Pictures of the BE 1 timer's windows and report (only with ZERIN_GRAB_DIR).
zerin_add_test(timers_level1_grabs_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerDb.h
        ${CMAKE_CURRENT_LIST_DIR}/core/FakeBalance1.h
        ${CMAKE_CURRENT_LIST_DIR}/grabs/Be1TimerGrabs.cpp
    LIBS zerin_timers_level1 Qt6::Test
    GRABS Be1TimerGrabs.*)
