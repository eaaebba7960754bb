# The generator videos: a grey box that shows the newest frame of its player,
# the player on Qt Multimedia (or a stand-in the tests install), and one video
# of a level window with its lookup in the data folder and its loop.
list(APPEND ZERIN_LEVELS_GENERATOR_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/video/FrameImage.cpp ${CMAKE_CURRENT_LIST_DIR}/video/FrameImage.h
    ${CMAKE_CURRENT_LIST_DIR}/video/GeneratorVideo.cpp ${CMAKE_CURRENT_LIST_DIR}/video/GeneratorVideo.h
    ${CMAKE_CURRENT_LIST_DIR}/video/MediaVideoPlayer.cpp ${CMAKE_CURRENT_LIST_DIR}/video/MediaVideoPlayer.h
    ${CMAKE_CURRENT_LIST_DIR}/video/VideoBox.cpp ${CMAKE_CURRENT_LIST_DIR}/video/VideoBox.h
    ${CMAKE_CURRENT_LIST_DIR}/video/VideoPlayer.cpp ${CMAKE_CURRENT_LIST_DIR}/video/VideoPlayer.h)
list(APPEND ZERIN_LEVELS_GENERATOR_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/video)
