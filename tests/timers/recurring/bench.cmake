# The 2-second pass over 1,000 entries against a bare status loop.
find_package(benchmark REQUIRED)
add_executable(timers_recurring_bench ${CMAKE_CURRENT_LIST_DIR}/bench/ListPassBench.cpp)
target_link_libraries(timers_recurring_bench PRIVATE zerin_timers_recurring PkgConfig::SQLCIPHER
    benchmark::benchmark zerin_warnings)
target_include_directories(timers_recurring_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
    ${CMAKE_CURRENT_LIST_DIR}/list)
