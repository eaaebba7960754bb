# The BE 3 window: its run without widgets, the layout of its slot rows, and
# the window itself with its list, slot rows, addresses and runs.
zerin_add_test(levels_picture_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/window/Balance3RunTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/SlotGridLayoutTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/Balance3TestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance3Test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance3RunTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window/Balance3Grabs.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture Qt6::Test)
target_include_directories(levels_picture_window_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/imagebox
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window)

# The slot view of twelve large JPEGs against decoding and scaling them bare,
# and init_Bilder_BE over 10,000 objects against a bare list fill.
find_package(benchmark REQUIRED)
add_executable(levels_picture_window_bench ${CMAKE_CURRENT_LIST_DIR}/window/Balance3Bench.cpp)
target_link_libraries(levels_picture_window_bench PRIVATE zerin_levels_picture
    benchmark::benchmark zerin_warnings)
target_include_directories(levels_picture_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
