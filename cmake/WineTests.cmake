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
# its own libraries, as the Windows package finds them too.
list(GET CMAKE_PREFIX_PATH 0 zev_qt_windows)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/mingw-runtime-dirs.sh ${CMAKE_CXX_COMPILER}
    OUTPUT_VARIABLE zev_runtime_dirs OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE zev_runtime_missing ERROR_VARIABLE zev_runtime_message)
if(zev_runtime_missing)
    message(FATAL_ERROR "${zev_runtime_message}")
endif()
string(REPLACE "\n" ":" zev_runtime_dirs "${zev_runtime_dirs}")
set(zev_dll_dirs "${zev_qt_windows}/bin:${zev_runtime_dirs}")

set(CMAKE_CROSSCOMPILING_EMULATOR ${zev_wine_run} ${CMAKE_BINARY_DIR}/wine "${zev_dll_dirs}")
# The same three arguments, one a line, for scripts that run Windows programs the same way.
file(WRITE ${CMAKE_BINARY_DIR}/wine-run.args
    "${zev_wine_run}\n${CMAKE_BINARY_DIR}/wine\n${zev_dll_dirs}\n")
