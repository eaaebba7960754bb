# The favourites: the manager window, the entry dialog and the table behind them.
list(APPEND ZERIN_LEVELS_PICTURE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/favourites/FavouriteStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/favourites/FavouriteStore.h
    ${CMAKE_CURRENT_LIST_DIR}/favourites/FavouriteThumbnail.cpp
    ${CMAKE_CURRENT_LIST_DIR}/favourites/FavouriteThumbnail.h
    ${CMAKE_CURRENT_LIST_DIR}/favourites/frmEditFavorit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/favourites/frmEditFavorit.h
    ${CMAKE_CURRENT_LIST_DIR}/favourites/frmFavoritenVerwaltung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/favourites/frmFavoritenVerwaltung.h)
list(APPEND ZERIN_LEVELS_PICTURE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/favourites)
