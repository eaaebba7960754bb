# The picture-object editor frmBalance3Edit, its slot buttons' pictures and the
# colour and file chooser it shares with the favourite entry dialog.
list(APPEND ZERIN_LEVELS_PICTURE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalance3Edit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/frmBalance3Edit.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/PictureObjectStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/PictureObjectStore.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/SlotChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/SlotChooser.h
    ${CMAKE_CURRENT_LIST_DIR}/editor/SlotIcons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/SlotIcons.h)
list(APPEND ZERIN_LEVELS_PICTURE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/editor)
