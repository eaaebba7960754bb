# BE 4 and BE 6 with their generator videos: the windows with a stand-in
# player, the videos shipped into the data folder, and the real player.
zerin_add_test(levels_generator_window_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/FakeVideoPlayer.h
        ${CMAKE_CURRENT_LIST_DIR}/GeneratorLevelsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GeneratorTicksTest.cpp
    LIBS zerin_levels_generator zerin_shell Qt6::Test)
target_include_directories(levels_generator_window_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window)

zerin_add_test(levels_generator_video_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/FrameImageTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GeneratorVideoPlaybackTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GeneratorVideosShippedTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GeneratorGrabs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GeneratorEndToEndTest.cpp
    LIBS zerin_levels_generator zerin_shell Qt6::Test
    GRABS GeneratorGrabs.*)
target_include_directories(levels_generator_video_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/levels/text/window)

# The serial sender bare and while BE 6's three videos play (run by hand, not by
# CTest; figures from a Release build).
add_executable(generator_sender_bench ${CMAKE_CURRENT_LIST_DIR}/GeneratorSenderBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/shell/serial/PtyPair.cpp ${PROJECT_SOURCE_DIR}/tests/shell/serial/PtyPair.h)
target_include_directories(generator_sender_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/serial)
target_link_libraries(generator_sender_bench PRIVATE zerin_levels_generator zerin_shell Qt6::Test
    util zerin_warnings)
