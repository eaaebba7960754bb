# The BE 1 timer's list window frmBalanceTimer with its switch and poll.
list(APPEND ZERIN_TIMERS_LEVEL1_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/list/frmBalanceTimer.cpp ${CMAKE_CURRENT_LIST_DIR}/list/frmBalanceTimer.h)
list(APPEND ZERIN_TIMERS_LEVEL1_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/list)
