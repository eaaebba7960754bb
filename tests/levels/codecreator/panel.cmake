# The code creator's panel.
zerin_add_test(levels_codecreator_panel_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel/CodeCreatorPanelTest.cpp
    LIBS zerin_levels_codecreator Qt6::Test)
