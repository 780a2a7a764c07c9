# cmake -DTOOL=<validator> [-DTOOL_ARGS="<arguments>"] -DFILE=<file> -P validate.cmake
# Runs a freedesktop validator on a file. Errors fail; hints and pedantic notes are shown only.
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
