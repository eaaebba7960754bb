# The recurring-entry editor's rules without a window.
zerin_add_test(timers_recurring_editor_rules_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor/EditorRulesTest.cpp
    LIBS zerin_timers_recurring)
# The recurring-entry editor and the day picker as windows over a test database.
zerin_add_test(timers_recurring_editor_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalanceTimer2EditTest.cpp
    LIBS zerin_timers_recurring Qt6::Test)
