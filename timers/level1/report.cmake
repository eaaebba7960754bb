# The BE 1 timer list's report on the report engine and its launcher.
list(APPEND ZERIN_TIMERS_LEVEL1_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/report/rptTimerBE1.cpp ${CMAKE_CURRENT_LIST_DIR}/report/rptTimerBE1.h
    ${CMAKE_CURRENT_LIST_DIR}/report/PrintTimerBE1.cpp ${CMAKE_CURRENT_LIST_DIR}/report/PrintTimerBE1.h)
list(APPEND ZERIN_TIMERS_LEVEL1_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/report)
