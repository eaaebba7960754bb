# The recurring entries' rules, status and texts, without a window.
zerin_add_test(timers_recurring_model_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/model/BerlinTime.h
        ${CMAKE_CURRENT_LIST_DIR}/model/RecurringStatusTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/model/RecurringTextsTest.cpp
    LIBS zerin_timers_recurring)
