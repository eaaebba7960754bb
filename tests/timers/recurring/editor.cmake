# The recurring-entry editor's rules without a window.
zerin_add_test(timers_recurring_editor_rules_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor/EditorRulesTest.cpp
    LIBS zerin_timers_recurring)
# The recurring-entry editor and the day picker as windows over a test database.
zerin_add_test(timers_recurring_editor_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalanceTimer2EditTest.cpp
    LIBS zerin_timers_recurring Qt6::Test
    GRABS EditorTest.Grabs)
# The editor through the real main window and its timer lists, with the
# picture-object editor as its read-only view of a level 3 object.
zerin_add_test(timers_recurring_editor_e2e_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor/EditorEndToEndTest.cpp
    LIBS zerin_timers_recurring zerin_levels_picture zerin_shell Qt6::Test)
target_include_directories(timers_recurring_editor_e2e_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/timers/recurring/list)
