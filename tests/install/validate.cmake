# cmake -DTOOL=<validator> [-DTOOL_ARGS="<arguments>"] [-DNO_NOTES=ON] -DFILE=<file> -P validate.cmake
# Runs a freedesktop validator on a file. Errors fail; hints and pedantic notes are shown only,
# unless NO_NOTES asks for a clean result (appstreamcli's "I:", "W:" and "E:" lines).
find_program(validator ${TOOL})
if(NOT validator)
    message("SKIPPED: ${TOOL} is not installed (Debian: desktop-file-utils, appstream)")
    return()
endif()
separate_arguments(arguments UNIX_COMMAND "${TOOL_ARGS}")
execute_process(COMMAND ${validator} ${arguments} ${FILE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} finds errors in ${FILE}")
endif()
if(NO_NOTES AND output MATCHES "(^|\n)[IWE]: ")
    message(FATAL_ERROR "${TOOL} has notes on ${FILE}")
endif()
