# The exchange file format: hand-written files in the published form, the
# writer's output, the round trip and files that must be refused.
zerin_add_test(exchange_format_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/Golden.h
        ${CMAKE_CURRENT_LIST_DIR}/format/AdoXmlReaderTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/format/AdoXmlWriterTest.cpp
    LIBS zerin_exchange)
target_compile_definitions(exchange_format_tests PRIVATE
    ZERIN_EXCHANGE_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
target_include_directories(exchange_format_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
