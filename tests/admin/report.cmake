# The address report and its launcher.
zerin_add_test(admin_report_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/report/AdressenReportTest.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.cpp
        ${PROJECT_SOURCE_DIR}/tests/core/report/PdfText.h
    LIBS zerin_admin Qt6::Test)
target_include_directories(admin_report_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/core/report)
