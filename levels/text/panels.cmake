# Shared panels of the level windows: the address tab, the address combo and
# the analysis list.
list(APPEND ZERIN_LEVELS_TEXT_SOURCES
    panels/AddressCombo.cpp panels/AddressCombo.h
    panels/AddressTabs.cpp panels/AddressTabs.h
    panels/AnalysisPanel.cpp panels/AnalysisPanel.h
    panels/AnalysisStore.cpp panels/AnalysisStore.h
    panels/PanelHost.h
    panels/PictureFileChooser.cpp panels/PictureFileChooser.h
    panels/PictureFit.cpp panels/PictureFit.h)
list(APPEND ZERIN_LEVELS_TEXT_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/panels)
