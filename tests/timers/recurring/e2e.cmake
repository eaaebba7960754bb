# The recurring timer lists through the real main window.
zerin_add_test(timers_recurring_e2e_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/TimerListEndToEndTest.cpp
    LIBS zerin_timers_recurring zerin_shell Qt6::Test
    GRABS TimerListEndToEnd.Grabs)
target_include_directories(timers_recurring_e2e_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/list)
