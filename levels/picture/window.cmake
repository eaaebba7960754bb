# The BE 3 window: its list, slot view and balancing field, its run and its
# run settings, and the layout of its slot rows.
list(APPEND ZERIN_LEVELS_PICTURE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window/Balance3Run.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/Balance3Run.h
    ${CMAKE_CURRENT_LIST_DIR}/window/Balance3Settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/Balance3Settings.h
    ${CMAKE_CURRENT_LIST_DIR}/window/PictureListStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/PictureListStore.h
    ${CMAKE_CURRENT_LIST_DIR}/window/SlotGridLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/SlotGridLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance3.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmBalance3.h)
list(APPEND ZERIN_LEVELS_PICTURE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/window)
