# The BE 1 timer's entry editor frmBalanceTimerEdit.
list(APPEND ZERIN_TIMERS_LEVEL1_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalanceTimerEdit.cpp ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalanceTimerEdit.h)
list(APPEND ZERIN_TIMERS_LEVEL1_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/editor)
