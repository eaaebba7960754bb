# The BE 1 timer without widgets: the switch, the poll and its hand-over to the
# BE 1 window, the list's column texts and the entry editor's arithmetic.
list(APPEND ZERIN_TIMERS_LEVEL1_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/Be1Timer.cpp ${CMAKE_CURRENT_LIST_DIR}/core/Be1Timer.h
    ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerTexts.cpp ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerPlanning.cpp ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerPlanning.h)
list(APPEND ZERIN_TIMERS_LEVEL1_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/core)
