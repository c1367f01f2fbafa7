# Installs the build into an empty folder, as a package would, and checks
# what a Linux desktop reads of it.
#
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<folder> -DAPP_ID=<id> -DICON_SIZES="16;24;..."
#         -P check_install.cmake
#
# 1. Exactly the program, its manual page, the desktop entry, the metainfo,
#    the estimate file type, one icon a size and Debian's copyright and
#    changelog are installed (no test program, no build tool).
# 2. Each icon is a PNG of the size its hicolor folder names.
# 3. The desktop entry starts the installed program and names an installed
#    icon.
# 4. desktop-file-validate and appstreamcli (offline) find no error or
#    warning; appstreamcli also checks the tree: the launchable's desktop
#    entry is there.
# 5. update-mime-database reads the file type, maps *.tessarin to it, and the
#    desktop entry offers to open that type.
# 6. The installed program works in every mode, with nothing of the build
#    folder on its search path (tests/package/check_shipped_program.sh).
cmake_minimum_required(VERSION 3.25)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI OR NOT UPDATE_MIME_DATABASE)
    message(FATAL_ERROR "desktop-file-validate, appstreamcli or update-mime-database is missing "
                        "(scripts/install-deps test installs them)")
endif()

set(failures "")
set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${root}"
                        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

# 1. The installed files.
set(desktop "usr/share/applications/${APP_ID}.desktop")
set(metainfo "usr/share/metainfo/${APP_ID}.metainfo.xml")
set(expected "usr/bin/tessarin" "usr/share/man/man1/tessarin.1.gz" "${desktop}" "${metainfo}"
             "usr/share/doc/tessarin/copyright" "usr/share/doc/tessarin/changelog.gz"
             "usr/share/mime/packages/${APP_ID}.xml")
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected "usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    list(JOIN installed "\n  " installed_text)
    list(JOIN expected "\n  " expected_text)
    list(APPEND failures "installed:\n  ${installed_text}\nexpected:\n  ${expected_text}")
endif()

# 2. A PNG's width and height stand in its header (IHDR) at bytes 16 to 23.
foreach(size IN LISTS ICON_SIZES)
    set(icon "${root}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(EXISTS "${icon}")
        file(READ "${icon}" header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 width_hex)
        string(SUBSTRING "${header}" 40 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
            list(APPEND failures "${icon}: not a ${size}x${size} PNG (signature ${signature}, ${width}x${height})")
        endif()
    endif()
endforeach()

# 3. What the desktop entry starts and shows.
if(EXISTS "${root}/${desktop}")
    file(STRINGS "${root}/${desktop}" exec REGEX "^Exec=")
    file(STRINGS "${root}/${desktop}" icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]+).*$" "\\1" program "${exec}")
    string(REGEX REPLACE "^Icon=" "" icon_name "${icon}")
    if(NOT EXISTS "${root}/usr/bin/${program}")
        list(APPEND failures "the desktop entry starts \"${program}\", which is not installed in usr/bin")
    endif()
    if(NOT EXISTS "${root}/usr/share/icons/hicolor/48x48/apps/${icon_name}.png")
        list(APPEND failures "the desktop entry shows the icon \"${icon_name}\", which is not installed")
    endif()
endif()

# 4. The validators. Hints and pedantic notes are not failures.
function(validate)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output MATCHES "(^|\n)(E|W|[^\n]*error|[^\n]*warning):")
        list(JOIN ARGN " " command)
        set(failures ${failures} "${command}:\n${output}" PARENT_SCOPE)
    endif()
endfunction()
validate("${DESKTOP_FILE_VALIDATE}" "${root}/${desktop}")
validate("${APPSTREAMCLI}" validate --no-net --no-color "${root}/${metainfo}")
validate("${APPSTREAMCLI}" validate-tree --no-net --no-color "${root}")

# 5. The file type, in a copy of the installed MIME folder (the database it
#    makes is no part of the package).
file(COPY "${root}/usr/share/mime" DESTINATION "${WORK_DIR}")
execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${WORK_DIR}/mime" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(globs "")
if(EXISTS "${WORK_DIR}/mime/globs2")
    file(STRINGS "${WORK_DIR}/mime/globs2" globs REGEX "[*][.]tessarin$")
endif()
set(desktop_types "")
if(EXISTS "${root}/${desktop}")
    file(STRINGS "${root}/${desktop}" desktop_types REGEX "^MimeType=")
endif()
if(NOT result EQUAL 0 OR output MATCHES "[Ee]rror|[Ww]arning" OR NOT globs MATCHES ":application/x-tessarin-estimate:"
   OR NOT desktop_types MATCHES "^MimeType=(.*;)?application/x-tessarin-estimate[\\;]")
    list(APPEND failures "file type: update-mime-database ${result} ${output}; globs ${globs}; desktop ${desktop_types}")
endif()

# 6. The installed program itself.
execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../package/check_shipped_program.sh" "${WORK_DIR}/shipped"
                        "${root}/usr/bin/tessarin"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    list(APPEND failures "the installed program: ${output}${errors}")
endif()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "installed ${APP_ID}: ${installed}")
