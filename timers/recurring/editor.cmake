# The recurring-entry editor with its rules, spin control and day picker.
list(APPEND ZERIN_TIMERS_RECURRING_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editor/EditorRules.cpp ${CMAKE_CURRENT_LIST_DIR}/editor/EditorRules.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/UpDown.cpp ${CMAKE_CURRENT_LIST_DIR}/editor/UpDown.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/frmTage.cpp ${CMAKE_CURRENT_LIST_DIR}/editor/frmTage.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalanceTimer2Edit.cpp ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalanceTimer2Edit.h)
list(APPEND ZERIN_TIMERS_RECURRING_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/editor)
# The address tab with its preview, shared with the level windows.
list(APPEND ZERIN_TIMERS_RECURRING_LIBS zerin_core_ui_panels)
