# Starts or stops the Wine of the Windows tests, in the prefix that
# WINEPREFIX names.
#   cmake -DACTION=start|stop -DWINE=... -DWINESERVER=... -DDESKTOP_HOLDER=... -P wine.cmake
if(ACTION STREQUAL "start")
    # The server stays up between the tests, so that Wine's services start
    # once and not once for each test program; it ends by itself half a
    # minute after the last program if the stop never comes. It and the
    # services outlive this script: their output goes to a file, never to
    # the pipes that ctest waits on.
    set(log "$ENV{WINEPREFIX}.log")
    # A server that an interrupted run left behind goes first.
    execute_process(COMMAND "${WINESERVER}" --kill OUTPUT_QUIET ERROR_QUIET)
    # The server works in the prefix folder; wineboot fills it, on the
    # display that the tests draw on (wine-display).
    file(MAKE_DIRECTORY "$ENV{WINEPREFIX}")
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/wine-display" start RESULT_VARIABLE result)
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "wine-display start ended with ${result}")
    endif()
    file(STRINGS "$ENV{WINEPREFIX}.display" display LIMIT_COUNT 1)
    set(ENV{DISPLAY} ":${display}")
    foreach(command IN ITEMS "${WINESERVER};--persistent=30" "${WINE};wineboot;--init")
        execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_FILE "${log}" ERROR_FILE "${log}")
        if(NOT result STREQUAL "0")
            file(READ "${log}" errors)
            message(FATAL_ERROR "${command} ended with ${result}:\n${errors}")
        endif()
    endforeach()
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/wine-display" hold "${WINESERVER}" RESULT_VARIABLE result)
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "wine-display hold ended with ${result}")
    endif()
    # One program on the desktop from here to the stop keeps the desktop
    # open between the tests (desktop_holder.cpp); "start" leaves it running.
    execute_process(COMMAND "${WINE}" start /unix "${DESKTOP_HOLDER}" RESULT_VARIABLE result
                    OUTPUT_FILE "${log}" ERROR_FILE "${log}")
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "Starting the desktop holder ended with ${result}")
    endif()
    # Windows has Tahoma, the design's font; Debian's Wine ships one but
    # does not load it from where it keeps it, so the prefix gets a copy.
    file(GLOB tahoma /usr/share/wine/fonts/tahoma*.ttf)
    if(NOT tahoma)
        message(FATAL_ERROR "Wine's Tahoma is missing from /usr/share/wine/fonts (fonts-wine)")
    endif()
    file(COPY ${tahoma} DESTINATION "$ENV{WINEPREFIX}/drive_c/windows/Fonts")
    # Registered as Windows registers its fonts, where Qt's font databases
    # other than GDI's look for them.
    foreach(face IN ITEMS "Tahoma|tahoma.ttf" "Tahoma Bold|tahomabd.ttf")
        string(REPLACE "|" ";" face "${face}")
        list(GET face 0 name)
        list(GET face 1 file)
        execute_process(COMMAND "${WINE}" reg add "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"
                                /v "${name} (TrueType)" /t REG_SZ /d "${file}" /f
                        OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE result)
        if(NOT result STREQUAL "0")
            message(FATAL_ERROR "Registering ${file} in the prefix ended with ${result}")
        endif()
    endforeach()
elseif(ACTION STREQUAL "stop")
    # Ends the server and every Wine process of the prefix, then its display.
    execute_process(COMMAND "${WINESERVER}" --kill RESULT_VARIABLE result)
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/wine-display" stop)
    if(result STREQUAL "0")
        message(STATUS "Stopped the Wine server of $ENV{WINEPREFIX}")
    else()
        message(STATUS "No Wine server was running for $ENV{WINEPREFIX}")
    endif()
else()
    message(FATAL_ERROR "ACTION is start or stop, not \"${ACTION}\"")
endif()
