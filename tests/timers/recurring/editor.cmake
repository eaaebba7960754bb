# The recurring-entry editor's rules without a window.
zerin_add_test(timers_recurring_editor_rules_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor/EditorRulesTest.cpp
    LIBS zerin_timers_recurring)
