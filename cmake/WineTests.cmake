# Tests of the Windows build run here under Wine, through the toolchain's
# CMAKE_CROSSCOMPILING_EMULATOR. Wine keeps everything it writes inside the
# build folder: its prefix, and the home and XDG folders it would otherwise
# fill with menu entries. The fixture "wine" starts its server before the
# tests and stops it after them, so that they leave nothing running.
#
# TESSARIN_WINE_ENVIRONMENT: the environment of a test under Wine.
# tessarin_wine_test(NAME [FIXTURES ...] [LABELS ...] [ENV ...]): gives a
# test that environment, the fixture and the label "windows".
# TESSARIN_WINE_RUN: runs a program under Wine on a private display
# (tests/windows/wine-run). The display scaling it sets is the prefix's, so
# the tests under Wine run one at a time (RESOURCE_LOCK wine).
# TESSARIN_WINE_QT_ENVIRONMENT: what a Qt program under Wine needs besides.
# Wine passes no QT_* variable of Linux to Windows programs (Linux's Qt
# settings are not theirs); WINEQT_NAME reaches them as QT_NAME.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR OR NOT TESSARIN_WINESERVER)
    message(FATAL_ERROR "The Windows tests run under Wine, which is missing: scripts/install-deps windows")
endif()

set(TESSARIN_WINE_RUN "${PROJECT_SOURCE_DIR}/tests/windows/wine-run")
set(wine_dir "${CMAKE_BINARY_DIR}/wine")
file(MAKE_DIRECTORY "${wine_dir}/home")
# The folder of the programs, their DLLs and plugins, as Windows names it.
string(REPLACE "/" "\\" TESSARIN_WINDOWS_BINARY_DIR "Z:${CMAKE_BINARY_DIR}")
set(TESSARIN_WINE_ENVIRONMENT
    "WINEPREFIX=${wine_dir}/prefix"
    "WINEDEBUG=-all"
    "WINEDLLOVERRIDES=winemenubuilder.exe,mscoree,mshtml=d"
    "WINEPATH=${TESSARIN_WINDOWS_BINARY_DIR}"
    # Wine's spooler asks CUPS for its printers: never the machine's own.
    "CUPS_SERVER=${TESSARIN_NO_PRINT_SERVER}"
    "HOME=${wine_dir}/home"
    "XDG_CONFIG_HOME=${wine_dir}/home/.config"
    "XDG_DATA_HOME=${wine_dir}/home/.local/share"
    "XDG_CACHE_HOME=${wine_dir}/home/.cache")
set(TESSARIN_WINE_QT_ENVIRONMENT
    # Qt's plugins, for the test programs that are not beside them.
    "WINEQT_PLUGIN_PATH=${TESSARIN_WINDOWS_BINARY_DIR}"
    # QtTest's log on standard output: without a console, QtTest on Windows
    # sends it to the debugger.
    WINEQT_FORCE_STDERR_LOGGING=1)
# The server's socket folder goes under TMPDIR, in the build folder too,
# unless that path would be too long for a socket (108 bytes); then it
# stays in /tmp.
set(wine_tmp "${CMAKE_BINARY_DIR}/wt")
string(LENGTH "${wine_tmp}/wine-XXXXXX/server-ffffffff-ffffffffffffffff/socket" socket_path_length)
if(socket_path_length LESS 108)
    list(APPEND TESSARIN_WINE_ENVIRONMENT "TMPDIR=${wine_tmp}")
    file(MAKE_DIRECTORY "${wine_tmp}")
endif()

# Keeps Wine's desktop open between the test programs (wine_start starts it).
add_executable(wine_desktop_holder WIN32 ${PROJECT_SOURCE_DIR}/tests/windows/desktop_holder.cpp)
target_link_options(wine_desktop_holder PRIVATE -municode)
target_link_libraries(wine_desktop_holder PRIVATE tessarin_warnings)

foreach(action IN ITEMS start stop)
    add_test(NAME wine_${action}
        COMMAND ${CMAKE_COMMAND} -DACTION=${action} "-DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}"
                "-DWINESERVER=${TESSARIN_WINESERVER}" "-DDESKTOP_HOLDER=$<TARGET_FILE:wine_desktop_holder>"
                -P ${PROJECT_SOURCE_DIR}/tests/windows/wine.cmake)
    set_tests_properties(wine_${action} PROPERTIES
        ENVIRONMENT "${TESSARIN_WINE_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:"
        LABELS windows)
endforeach()
# The stop runs after the last test that needs Wine.
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

function(tessarin_wine_test name)
    cmake_parse_arguments(ARG "" "" "FIXTURES;LABELS;ENV" ${ARGN})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${TESSARIN_WINE_ENVIRONMENT};${ARG_ENV}"
        ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;PRINTER=unset:;LPDEST=unset:"
        FIXTURES_REQUIRED "wine;${ARG_FIXTURES}"
        RESOURCE_LOCK wine
        LABELS "windows;${ARG_LABELS}")
endfunction()
