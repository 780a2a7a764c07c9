# cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch> -P mingw_win32_sources.cmake
# The Windows-only sources do not build on Linux; MinGW-w64 compiles them here with the
# project's warnings as errors, compiles the resource script, and links the address opener and
# the resources into a small program (never run) to show that they link with the Win32 libraries.
find_program(gxx NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++-win32
    x86_64-w64-mingw32-g++)
find_program(windres NAMES x86_64-w64-mingw32-windres)
if(NOT gxx OR NOT windres)
    message("SKIPPED: MinGW-w64 is not installed (Debian: g++-mingw-w64-x86-64)")
    return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}\n${output}")
    endif()
endfunction()

set(flags -std=c++20 -Wall -Wextra -Wpedantic -Werror -I${SOURCE_DIR}/src)
foreach(source
        src/platform/OpenAddressWin32.cpp
        src/platform/UserSeparatorsWin32.cpp
        tests/install/win32_probe.cpp)
    get_filename_component(name ${source} NAME_WE)
    run(${gxx} ${flags} -c ${SOURCE_DIR}/${source} -o ${name}.o)
endforeach()
run(${windres} -O coff ${SOURCE_DIR}/resources/zevoderaviz.rc -o resources.o)
run(${gxx} -mwindows win32_probe.o OpenAddressWin32.o resources.o -lshell32 -o probe.exe)

# The program carries the icon group MAINICON (type 14) and its manifest (type 24, id 1).
run(${windres} -i probe.exe -O rc -o probe.rc)
file(READ ${WORK_DIR}/probe.rc resources)
foreach(expected
        "\"MAINICON\" 14 "
        "\n1 24 ")
    string(FIND "${resources}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The program's resources lack ${expected}; see ${WORK_DIR}/probe.rc")
    endif()
endforeach()
