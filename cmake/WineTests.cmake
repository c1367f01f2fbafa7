# Tests of the Windows build run here under Wine, in one Wine session
# (tests/windows/wine-session): a prefix in the build folder, with the home,
# XDG and temporary folders that Wine would otherwise fill with menu entries
# and sockets beside it, on a private X server. The fixture "wine" starts
# it before the tests (wine_start) and stops it after them (wine_stop), so
# that they leave nothing running.
#
# TESSARIN_WINE_RUN: runs a Windows program in that session (the build's
# wine-run, "wine-session run" on the tests' prefix; it lies outside the
# folder "wine", so that deleting that folder gives a fresh session). It is
# the emulator of every target made after this file, so that a test whose
# command is a program target runs there too. "--logpixels N" first sets
# the display scaling, which is the prefix's, so the tests under Wine run
# one at a time (RESOURCE_LOCK wine).
# TESSARIN_WINE_SESSION_ENVIRONMENT: the Wine that "wine-session start"
# takes, for a test that starts a session of its own.
# TESSARIN_WINE_ENVIRONMENT: the environment of a test under Wine, besides
# the session's own.
# tessarin_wine_test(NAME [FIXTURES ...] [LABELS ...] [ENV ...]): gives a
# test that environment, the fixture and the label "windows".
# TESSARIN_WINE_QT_ENVIRONMENT: what a Qt program under Wine needs besides.
# Wine passes no QT_* variable of Linux to Windows programs (Linux's Qt
# settings are not theirs); WINEQT_NAME reaches them as QT_NAME.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR OR NOT TESSARIN_WINESERVER)
    message(FATAL_ERROR "The Windows tests run under Wine, which is missing: scripts/install-deps windows")
endif()

set(wine_session "${PROJECT_SOURCE_DIR}/tests/windows/wine-session")
set(wine_prefix "${CMAKE_BINARY_DIR}/wine/prefix")
set(TESSARIN_WINE_SESSION_ENVIRONMENT "WINE=${CMAKE_CROSSCOMPILING_EMULATOR}" "WINESERVER=${TESSARIN_WINESERVER}")
set(TESSARIN_WINE_RUN "${CMAKE_BINARY_DIR}/wine-run")
file(CONFIGURE OUTPUT "${TESSARIN_WINE_RUN}" @ONLY CONTENT [[
#!/bin/sh
# Runs a Windows program in the Wine session of the tests (cmake/WineTests.cmake).
exec '@wine_session@' run '@wine_prefix@' "$@"
]])
file(CHMOD "${TESSARIN_WINE_RUN}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                              WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TESSARIN_WINE_RUN}")

# The folder of the programs, their DLLs and plugins, as Windows names it.
string(REPLACE "/" "\\" TESSARIN_WINDOWS_BINARY_DIR "Z:${CMAKE_BINARY_DIR}")
set(TESSARIN_WINE_ENVIRONMENT
    "WINEPATH=${TESSARIN_WINDOWS_BINARY_DIR}"
    # Wine's spooler asks CUPS for its printers: never the machine's own.
    "CUPS_SERVER=${TESSARIN_NO_PRINT_SERVER}")
set(TESSARIN_WINE_QT_ENVIRONMENT
    # Qt's plugins, for the test programs that are not beside them.
    "WINEQT_PLUGIN_PATH=${TESSARIN_WINDOWS_BINARY_DIR}"
    # QtTest's log on standard output: without a console, QtTest on Windows
    # sends it to the debugger.
    WINEQT_FORCE_STDERR_LOGGING=1)

# Keeps Wine's desktop open between the test programs (wine_start starts it).
add_executable(wine_desktop_holder WIN32 ${PROJECT_SOURCE_DIR}/tests/windows/desktop_holder.cpp)
target_link_options(wine_desktop_holder PRIVATE -municode)
target_link_libraries(wine_desktop_holder PRIVATE tessarin_warnings)

add_test(NAME wine_start
    COMMAND "${wine_session}" start "${wine_prefix}" --hold $<TARGET_FILE:wine_desktop_holder>)
add_test(NAME wine_stop COMMAND "${wine_session}" stop "${wine_prefix}")
foreach(action IN ITEMS start stop)
    set_tests_properties(wine_${action} PROPERTIES
        ENVIRONMENT "${TESSARIN_WINE_SESSION_ENVIRONMENT};CUPS_SERVER=${TESSARIN_NO_PRINT_SERVER}"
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
