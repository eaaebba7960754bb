# The list fill and the recurring timer list window.
zerin_add_test(timers_recurring_list_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/list/RecurringFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/list/TimerListFillTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/list/frmBalanceTimer2Test.cpp
    LIBS zerin_timers_recurring Qt6::Test)
target_include_directories(timers_recurring_list_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window)
