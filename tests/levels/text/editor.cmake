# The file-object editor: its store without a window, and the window itself.
zerin_add_test(levels_text_editor_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/editor/DateiStoreTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/editor/frmEditTest.cpp
    LIBS zerin_levels_text
    GRABS FrmEdit.GrabForALook)
# The stand-in level windows of the shared window tests.
target_include_directories(levels_text_editor_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
