# The exchange window: its load, lists, buttons and keys, pictures of it, and
# the whole exchange from the main window between two data folders.
zerin_add_test(exchange_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ExchangeFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/window/frmDatenaustauschTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/ExchangeGrabs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/ExchangeEndToEndTest.cpp
    LIBS zerin_exchange zerin_shell zerin_levels_text Qt6::Test
    GRABS ExchangeGrabs.*)
target_include_directories(exchange_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window)
target_compile_definitions(exchange_window_tests PRIVATE
    ZERIN_EXCHANGE_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
