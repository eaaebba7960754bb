# The address report and its launcher.
zerin_add_test(admin_report_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/report/AdressenReportTest.cpp
    LIBS zerin_admin Qt6::Test)
