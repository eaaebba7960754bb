# The recurring timer report on the report engine and its launcher.
list(APPEND ZERIN_TIMERS_RECURRING_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/report/rptTimerBE2.cpp ${CMAKE_CURRENT_LIST_DIR}/report/rptTimerBE2.h
    ${CMAKE_CURRENT_LIST_DIR}/report/PrintTimerBE.cpp ${CMAKE_CURRENT_LIST_DIR}/report/PrintTimerBE.h)
list(APPEND ZERIN_TIMERS_RECURRING_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/report)
