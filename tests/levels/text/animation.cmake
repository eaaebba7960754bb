# The animation box `aniZerin`, its clip format, and the program's own clips
# that the start-up puts into the data folder.
zerin_add_test(levels_text_animation_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/animation/AnimationClipsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/animation/AnimationControlTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/animation/AnimationGrabs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/animation/AviClipTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/animation/ClipMaker.h
    LIBS zerin_levels_text zerin_shell
    GRABS AnimationGrabs.*)
