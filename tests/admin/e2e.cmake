# The address book, its report and the backups from the main window.
zerin_add_test(admin_e2e_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/AdminEndToEndTest.cpp
    LIBS zerin_admin zerin_levels_text zerin_shell Qt6::Test Qt6::PrintSupport)
