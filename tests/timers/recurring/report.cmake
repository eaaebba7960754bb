# The recurring timer report and its launcher.
zerin_add_test(timers_recurring_report_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/report/TimerReportTest.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.h
    LIBS zerin_timers_recurring)
target_include_directories(timers_recurring_report_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window ${CMAKE_CURRENT_LIST_DIR}/list
    ${PROJECT_SOURCE_DIR}/tests/core/report)
