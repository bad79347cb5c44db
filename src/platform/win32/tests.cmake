# The unit and screen tests for Windows: GoogleTest built from Debian's sources with the cross compiler,
# the same test files as the native build plus the Windows platform's own. Run under Wine by
# tests/win32/run.sh (no test discovery: the build machine cannot run the program).
set(GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/*.cpp
     ${PROJECT_SOURCE_DIR}/src/platform/win32/tests/*_test.cpp)
# These watch files with inotify, fork the game, or read a child's POSIX exit status; the art tests
# read the committed (compressed) PNGs and check the authoring tool, which is built for Linux only; the
# puzzle-file readers are portable code whose PNG pictures need libpng, so they are tested natively; the
# player's folder of an installed Linux game is the POSIX side's (Windows keeps its own folder rule).
# The attacks on the POSIX file layer (named pipes, folder flushes, kills, a user who is not root) are
# the POSIX side's too.
list(REMOVE_ITEM TEST_SOURCES ${PROJECT_SOURCE_DIR}/tests/hostile_environment_test.cpp
     ${PROJECT_SOURCE_DIR}/tests/kill_during_save_test.cpp ${PROJECT_SOURCE_DIR}/tests/unprivileged_files_test.cpp)
list(REMOVE_ITEM TEST_SOURCES ${PROJECT_SOURCE_DIR}/tests/player_folder_test.cpp ${PROJECT_SOURCE_DIR}/tests/flow_suspend_test.cpp ${PROJECT_SOURCE_DIR}/tests/shell_files_test.cpp
     ${PROJECT_SOURCE_DIR}/tests/solver_cli_test.cpp ${PROJECT_SOURCE_DIR}/tests/art_test.cpp
     ${PROJECT_SOURCE_DIR}/tests/puzzle_formats_test.cpp)
add_executable(numorika_tests ${TEST_SOURCES} ${PROJECT_SOURCE_DIR}/tools/content/likeness.cpp)
target_include_directories(numorika_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(numorika_tests PRIVATE numorika_shell numorika_engine numorika_headless numorika_win32 winmm gtest gtest_main)
target_compile_definitions(numorika_tests PRIVATE NUMORIKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" NUMORIKA_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(numorika_tests numorika-analyse)
