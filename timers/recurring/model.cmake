# The recurring entry, its due-day and status rules, its column texts and the
# single-days parser: plain logic without widgets.
list(APPEND ZERIN_TIMERS_RECURRING_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/model/RecurringEntry.cpp ${CMAKE_CURRENT_LIST_DIR}/model/RecurringEntry.h
    ${CMAKE_CURRENT_LIST_DIR}/model/RecurringStatus.cpp ${CMAKE_CURRENT_LIST_DIR}/model/RecurringStatus.h
    ${CMAKE_CURRENT_LIST_DIR}/model/RecurringColumnTexts.cpp ${CMAKE_CURRENT_LIST_DIR}/model/RecurringColumnTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/model/SingleDays.cpp ${CMAKE_CURRENT_LIST_DIR}/model/SingleDays.h)
list(APPEND ZERIN_TIMERS_RECURRING_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/model)
