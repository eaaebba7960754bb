# Backup and restore of the database file: the service without windows and the
# two dialogs.
list(APPEND ZERIN_ADMIN_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/backup/DatabaseBackup.cpp ${CMAKE_CURRENT_LIST_DIR}/backup/DatabaseBackup.h
    ${CMAKE_CURRENT_LIST_DIR}/backup/BackupDialogSupport.cpp ${CMAKE_CURRENT_LIST_DIR}/backup/BackupDialogSupport.h
    ${CMAKE_CURRENT_LIST_DIR}/backup/frmDatensicherung.cpp ${CMAKE_CURRENT_LIST_DIR}/backup/frmDatensicherung.h
    ${CMAKE_CURRENT_LIST_DIR}/backup/frmDatenruecksicherung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/backup/frmDatenruecksicherung.h)
list(APPEND ZERIN_ADMIN_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/backup)
list(APPEND ZERIN_ADMIN_LIBS PkgConfig::SQLCIPHER)
# The service opens database files with their key itself.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/backup/DatabaseBackup.cpp
    PROPERTIES COMPILE_DEFINITIONS SQLITE_HAS_CODEC)
