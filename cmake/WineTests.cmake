# The Windows build's tests run here under Wine: ctest starts each test program through
# scripts/wine-run.sh, with a private Wine prefix in the build folder and the folders of
# Qt's DLLs and the MinGW runtime's as the program's DLL path. Included before any target.
set(zev_wine_run ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh)
# This machine's folders as the programs under Wine see them: Wine maps / to drive Z:, so a test
# that starts another program puts this before the program's path (unset where Wine is not used).
set(zev_wine_drive "Z:")
# The wrapper says what is missing (Wine's 64-bit loader, Xvfb) at configure time already.
execute_process(COMMAND ${zev_wine_run} --check RESULT_VARIABLE zev_wine_missing
    ERROR_VARIABLE zev_wine_message)
if(zev_wine_missing)
    message(FATAL_ERROR "${zev_wine_message}")
endif()

# Qt's DLLs lie in the bin folder of the Qt for Windows; the runtime's where the compiler keeps
# its own libraries.
list(GET CMAKE_PREFIX_PATH 0 zev_qt_windows)
set(zev_dll_dirs "${zev_qt_windows}/bin")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    get_filename_component(dir "${found}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    if(NOT ":${zev_dll_dirs}:" MATCHES ":${dir}:")
        string(APPEND zev_dll_dirs ":${dir}")
    endif()
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR ${zev_wine_run} ${CMAKE_BINARY_DIR}/wine "${zev_dll_dirs}")
# The same three arguments, one a line, for scripts that run Windows programs the same way.
file(WRITE ${CMAKE_BINARY_DIR}/wine-run.args
    "${zev_wine_run}\n${CMAKE_BINARY_DIR}/wine\n${zev_dll_dirs}\n")
