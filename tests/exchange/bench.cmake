# Reading an exchange file of 10,000 objects with 100,000 terms and taking all
# over, against a bare XML pass plus bare inserts of the same rows.
find_package(benchmark REQUIRED)
add_executable(exchange_takeover_bench ${CMAKE_CURRENT_LIST_DIR}/bench/TakeOverBench.cpp)
target_link_libraries(exchange_takeover_bench PRIVATE zerin_exchange PkgConfig::SQLCIPHER
    benchmark::benchmark zerin_warnings)
target_include_directories(exchange_takeover_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
