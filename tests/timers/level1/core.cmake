# The BE 1 timer's switch and poll with a recording BE 1 window and the fake
# clock, the list's column texts and the entry editor's arithmetic.
zerin_add_test(timers_level1_core_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/core/FakeBalance1.h
        ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerPollTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerTextsTest.cpp
    LIBS zerin_timers_level1)
