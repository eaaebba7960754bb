# The animation box `aniZerin` and its clip format.
zerin_add_test(levels_text_animation_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/animation/AnimationControlTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/animation/AviClipTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/animation/ClipMaker.h
    LIBS zerin_levels_text)
