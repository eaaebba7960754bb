# The favourites: the table's operations, the value check, the thumbnails, the
# manager window and the entry dialog.
zerin_add_test(levels_picture_favourites_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/favourites/FavouriteStoreTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/favourites/frmFavoritenVerwaltungTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/favourites/frmEditFavoritTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/favourites/FavouriteFixture.h
        ${PROJECT_SOURCE_DIR}/tests/imagebox/RecordingReporter.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/RecordingReporter.h
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.cpp
        ${PROJECT_SOURCE_DIR}/tests/imagebox/TestPictures.h
    LIBS zerin_levels_picture)
target_include_directories(levels_picture_favourites_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/imagebox ${CMAKE_CURRENT_LIST_DIR}/favourites)

# The manager's fill over 100 large pictures against decoding and scaling them bare.
find_package(benchmark REQUIRED)
add_executable(levels_picture_favourites_bench ${CMAKE_CURRENT_LIST_DIR}/favourites/FavouritesBench.cpp)
target_link_libraries(levels_picture_favourites_bench PRIVATE zerin_levels_picture
    benchmark::benchmark zerin_warnings)
target_include_directories(levels_picture_favourites_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
