# Reading an exchange file of 10,000 objects with 100,000 terms and taking all
# over, against a bare XML pass plus bare inserts of the same rows.
find_package(benchmark REQUIRED)
add_executable(exchange_takeover_bench ${CMAKE_CURRENT_LIST_DIR}/bench/TakeOverBench.cpp)
target_link_libraries(exchange_takeover_bench PRIVATE zerin_exchange PkgConfig::SQLCIPHER
    benchmark::benchmark zerin_warnings)
target_include_directories(exchange_takeover_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)

# Reading a large exchange file (about 63 MB, many small objects or one large
# object): the read's peak memory and time against a bare XML pass, each
# measured in a child process of its own.
add_executable(exchange_read_bench ${CMAKE_CURRENT_LIST_DIR}/bench/ImportReadBench.cpp)
target_link_libraries(exchange_read_bench PRIVATE zerin_exchange zerin_warnings)
target_include_directories(exchange_read_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
