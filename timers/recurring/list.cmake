# The recurring timer list window frmBalanceTimer2 with its list fill.
list(APPEND ZERIN_TIMERS_RECURRING_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/list/StatusIcons.cpp ${CMAKE_CURRENT_LIST_DIR}/list/StatusIcons.h
    ${CMAKE_CURRENT_LIST_DIR}/list/TimerListFill.cpp ${CMAKE_CURRENT_LIST_DIR}/list/TimerListFill.h
    ${CMAKE_CURRENT_LIST_DIR}/list/frmBalanceTimer2.cpp ${CMAKE_CURRENT_LIST_DIR}/list/frmBalanceTimer2.h)
list(APPEND ZERIN_TIMERS_RECURRING_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/list)
