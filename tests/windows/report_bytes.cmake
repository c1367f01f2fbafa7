# tessarin.exe --report under Wine, its output written to files, against the
# Linux build's tessarin on the same estimate files: the same standard
# output and standard error, byte for byte (no CR LF), and the same exit
# status. Each file is named relatively, from its folder, so that messages
# that name it read the same.
#   cmake -DLINUX_PROGRAM=tessarin -DWINE=wine64 -DWINDOWS_PROGRAM=tessarin.exe -DESTIMATES=DIR -DOUT=DIR -P report_bytes.cmake
if(NOT EXISTS "${LINUX_PROGRAM}")
    message(FATAL_ERROR "No Linux build at ${LINUX_PROGRAM}: cmake --build --preset default --target tessarin")
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(GLOB estimates RELATIVE "${ESTIMATES}" "${ESTIMATES}/*.tessarin")
set(differ "")
foreach(name IN LISTS estimates)
    foreach(side IN ITEMS linux windows)
        if(side STREQUAL "linux")
            set(command "${LINUX_PROGRAM}")
        else()
            set(command "${WINE}" "${WINDOWS_PROGRAM}")
        endif()
        execute_process(COMMAND ${command} --report "${name}" WORKING_DIRECTORY "${ESTIMATES}"
                        OUTPUT_FILE "${OUT}/${name}.${side}.out" ERROR_FILE "${OUT}/${name}.${side}.err"
                        RESULT_VARIABLE status_${side})
    endforeach()
    if(NOT status_linux STREQUAL status_windows)
        list(APPEND differ "${name}: exit status ${status_linux} on Linux, ${status_windows} on Windows")
    endif()
    foreach(stream IN ITEMS out err)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${name}.linux.${stream}"
                                "${OUT}/${name}.windows.${stream}" RESULT_VARIABLE same)
        if(NOT same STREQUAL "0")
            list(APPEND differ "${name}: standard ${stream} differs (${OUT}/${name}.*.${stream})")
        endif()
    endforeach()
    message(STATUS "${name}: exit status ${status_linux} on both")
endforeach()
list(LENGTH estimates count)
if(count LESS 10)
    message(FATAL_ERROR "Only ${count} estimate files in ${ESTIMATES}")
endif()
if(differ)
    string(REPLACE ";" "\n" differ "${differ}")
    message(FATAL_ERROR "${differ}")
endif()
