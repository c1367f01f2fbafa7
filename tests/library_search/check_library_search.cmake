# Checks where the project's programs look for their shared libraries.
#
#   cmake -DBUILD_DIR=<build> -DPROGRAMS="<file>;<file>..." -DWORK_DIR=<folder> -P check_library_search.cmake
#
# 1. No built program has an empty or relative entry in its RPATH or
#    RUNPATH: the dynamic loader reads an empty entry as the working
#    directory, so a library planted where the program is started from would
#    be loaded into it.
# 2. Started from a folder that holds a stand-in copy of a library it links
#    (libQt6Core.so.6), the program loads the system's library, not the
#    stand-in. The loader is asked to list what it would load
#    (LD_TRACE_LOADED_OBJECTS, as ldd does), so no code of the program runs.
# 3. The installed program has no RPATH or RUNPATH at all.
cmake_minimum_required(VERSION 3.25)

find_program(READELF readelf REQUIRED)

function(search_path_entries file out)
    execute_process(COMMAND "${READELF}" -d "${file}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "readelf -d ${file} failed")
    endif()
    set(entries "")
    set(found FALSE)
    string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^\n]*\\]" lines "${dynamic}")
    foreach(line IN LISTS lines)
        set(found TRUE)
        string(REGEX REPLACE "^[^[]*\\[(.*)\\]$" "\\1" path "${line}")
        # One list element an entry, empty ones included.
        string(REPLACE ":" ";" path "${path}")
        list(APPEND entries "${path}")
    endforeach()
    set(${out} "${entries}" PARENT_SCOPE)
    set(${out}_found ${found} PARENT_SCOPE)
endfunction()

set(failures "")
foreach(program IN LISTS PROGRAMS)
    search_path_entries("${program}" entries)
    foreach(entry IN LISTS entries)
        if(entry STREQUAL "")
            list(APPEND failures "${program}: an empty RPATH/RUNPATH entry (the working directory)")
        elseif(NOT entry MATCHES "^(/|\\$ORIGIN)")
            list(APPEND failures "${program}: a relative RPATH/RUNPATH entry \"${entry}\"")
        endif()
    endforeach()
endforeach()

# 2. A stand-in library in the folder the program is started from.
list(GET PROGRAMS 0 program)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/neutral" "${WORK_DIR}/planted")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LD_TRACE_LOADED_OBJECTS=1 "${program}"
                WORKING_DIRECTORY "${WORK_DIR}/neutral" OUTPUT_VARIABLE loaded RESULT_VARIABLE result)
# "name => path (address)"; a library found through a relative search entry
# shows as "name (address)".
function(loaded_core text out)
    if(text MATCHES "libQt6Core\\.so\\.6 => ([^ ]+) \\(")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(text MATCHES "libQt6Core\\.so\\.6 \\(")
        set(${out} "the working directory's libQt6Core.so.6" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()
loaded_core("${loaded}" system_core)
if(NOT result EQUAL 0 OR NOT system_core MATCHES "^/")
    message(FATAL_ERROR "${program} does not show which libQt6Core.so.6 it loads:\n${loaded}")
endif()
file(COPY_FILE "${system_core}" "${WORK_DIR}/planted/libQt6Core.so.6")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LD_TRACE_LOADED_OBJECTS=1 "${program}"
                WORKING_DIRECTORY "${WORK_DIR}/planted" OUTPUT_VARIABLE loaded RESULT_VARIABLE result)
loaded_core("${loaded}" planted_core)
if(NOT result EQUAL 0 OR NOT planted_core STREQUAL system_core)
    list(APPEND failures "${program}, started from a folder with a stand-in libQt6Core.so.6, loads ${planted_core} instead of ${system_core}")
endif()

# 3. The installed program.
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}/installed"
                OUTPUT_QUIET RESULT_VARIABLE result)
get_filename_component(name "${program}" NAME)
set(installed "${WORK_DIR}/installed/bin/${name}")
if(NOT result EQUAL 0 OR NOT EXISTS "${installed}")
    list(APPEND failures "cmake --install did not install ${installed}")
else()
    search_path_entries("${installed}" entries)
    if(entries_found)
        list(APPEND failures "the installed ${name} has an RPATH or RUNPATH: ${entries}")
    endif()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")

list(LENGTH PROGRAMS count)
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "${count} programs: no library search in the working directory; the installed program has no RPATH")
