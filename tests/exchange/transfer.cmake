# The exchange's work on the database and the picture files.
zerin_add_test(exchange_transfer_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ExchangeFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/Golden.h
        ${CMAKE_CURRENT_LIST_DIR}/transfer/PictureCopiesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeExportTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeImportTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/transfer/ExchangeTakeOverTest.cpp
    LIBS zerin_exchange)
target_include_directories(exchange_transfer_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(exchange_transfer_tests PRIVATE
    ZERIN_EXCHANGE_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
