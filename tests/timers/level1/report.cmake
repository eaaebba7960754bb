# The BE 1 timer report and its launcher, checked through the PDF it writes.
zerin_add_test(timers_level1_report_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/core/Be1TimerDb.h
        ${CMAKE_CURRENT_LIST_DIR}/core/FakeBalance1.h
        ${CMAKE_CURRENT_LIST_DIR}/report/Be1TimerReportTest.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.h
    LIBS zerin_timers_level1)
target_include_directories(timers_level1_report_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/core/report)
