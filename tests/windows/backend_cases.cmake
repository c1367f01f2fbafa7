# Runs one build of the case generator, keeps its output in OUTPUT and checks
# that it worked out every case; with REFERENCE, also that the output equals
# the reference byte for byte.
#   cmake -DPROGRAM=... -DOUTPUT=... [-DRUNNER=wine] [-DREFERENCE=...] [-DMISSING_HINT=...] -P backend_cases.cmake
if(NOT EXISTS "${PROGRAM}")
    message(FATAL_ERROR "No case generator at ${PROGRAM}. ${MISSING_HINT}")
endif()

execute_process(COMMAND ${RUNNER} "${PROGRAM}"
                OUTPUT_FILE "${OUTPUT}" ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${RUNNER} ${PROGRAM} ended with ${result}:\n${errors}")
endif()

# The last line counts the cases: "summary cases=N name=count ...".
file(STRINGS "${OUTPUT}" summary REGEX "^summary ")
if(NOT summary MATCHES "^summary cases=([0-9]+)" OR CMAKE_MATCH_1 LESS 200000)
    message(FATAL_ERROR "${PROGRAM} did not work out the cases: \"${summary}\"")
endif()
message(STATUS "${summary}")

if(DEFINED REFERENCE)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${REFERENCE}" "${OUTPUT}" RESULT_VARIABLE differ)
    if(NOT differ STREQUAL "0")
        # cmp names the first line that differs; show it from both outputs.
        execute_process(COMMAND cmp "${REFERENCE}" "${OUTPUT}" OUTPUT_VARIABLE where ERROR_VARIABLE where)
        set(lines "")
        if(where MATCHES "line ([0-9]+)")
            foreach(file IN ITEMS "${REFERENCE}" "${OUTPUT}")
                execute_process(COMMAND sed -n "${CMAKE_MATCH_1}{p;q}" "${file}" OUTPUT_VARIABLE line)
                string(SUBSTRING "${line}" 0 600 line)
                string(APPEND lines "\n${file}:\n  ${line}")
            endforeach()
        endif()
        message(FATAL_ERROR "${OUTPUT} differs from ${REFERENCE}: ${where}${lines}")
    endif()
    # Equal outputs need not be kept: each is some 45 MB.
    file(REMOVE "${OUTPUT}")
endif()
