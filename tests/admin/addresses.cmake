# The address book window and the address report.
zerin_add_test(admin_addresses_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/addresses/frmAdresseTest.cpp
    LIBS zerin_admin Qt6::Test)
