# cmake -DSTRIP=PROGRAM -P StripCopy.cmake FILE FOLDER: FILE copied into
# FOLDER without its debug sections and symbols, where the copy is older.
# Its exports are the PE export table's, which stripping keeps.
math(EXPR folder_arg "${CMAKE_ARGC} - 1")
math(EXPR file_arg "${CMAKE_ARGC} - 2")
set(source "${CMAKE_ARGV${file_arg}}")
set(folder "${CMAKE_ARGV${folder_arg}}")
get_filename_component(name "${source}" NAME)
set(copy "${folder}/${name}")
if(EXISTS "${copy}" AND NOT "${source}" IS_NEWER_THAN "${copy}")
    return()
endif()
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${STRIP}" --strip-unneeded -o "${copy}.part" "${source}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${copy}.part")
    message(FATAL_ERROR "${STRIP} could not strip ${source}")
endif()
file(RENAME "${copy}.part" "${copy}")
