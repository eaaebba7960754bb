# The list's 2-second refresh over 2,000 jobs against the bare query.
find_package(benchmark REQUIRED)
add_executable(timers_level1_bench ${CMAKE_CURRENT_LIST_DIR}/bench/RefreshPassBench.cpp)
target_link_libraries(timers_level1_bench PRIVATE zerin_timers_level1 PkgConfig::SQLCIPHER
    benchmark::benchmark zerin_warnings)
target_include_directories(timers_level1_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
