# The animation box `aniZerin` of the level windows and the clip format it
# plays (Motion-JPEG in RIFF AVI, written by the program's own clip maker).
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    animation/AnimationControl.cpp animation/AnimationControl.h
    animation/AviFormat.h
    animation/AviReader.cpp animation/AviReader.h
    animation/AviWriter.cpp animation/AviWriter.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/animation)
