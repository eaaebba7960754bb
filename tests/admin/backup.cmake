# Backup and restore: the service with its failure points, the kill test with
# its child, the two dialogs, and the benchmark.
zerin_add_test(admin_backup_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/backup/DatabaseBackupTest.cpp
    LIBS zerin_admin PkgConfig::SQLCIPHER)

add_executable(admin_backup_kill_child ${CMAKE_CURRENT_LIST_DIR}/backup/BackupKillChild.cpp)
target_link_libraries(admin_backup_kill_child PRIVATE zerin_admin zerin_warnings)
zerin_add_test(admin_backup_kill_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/backup/BackupKillTest.cpp
    LIBS zerin_admin)
target_compile_definitions(admin_backup_kill_tests PRIVATE
    ZERIN_KILL_CHILD="$<TARGET_FILE:admin_backup_kill_child>")
add_dependencies(admin_backup_kill_tests admin_backup_kill_child)

zerin_add_test(admin_backup_dialog_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/backup/BackupDialogsTest.cpp
    LIBS zerin_admin Qt6::Test)

# A whole backup against a bare sqlcipher_export (run in Release by hand).
find_package(benchmark REQUIRED)
add_executable(admin_backup_bench ${CMAKE_CURRENT_LIST_DIR}/backup/BackupBench.cpp)
target_link_libraries(admin_backup_bench PRIVATE zerin_admin PkgConfig::SQLCIPHER benchmark::benchmark
    zerin_warnings)
target_include_directories(admin_backup_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(admin_backup_bench PRIVATE SQLITE_HAS_CODEC)
