# Cross-compiling for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64):
#   ZEV_QT_WINDOWS=<Qt 6 built for mingw-w64> cmake --preset windows
# (the preset reads CMAKE_PREFIX_PATH from that environment variable)
# or by hand:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DCMAKE_PREFIX_PATH=<Qt 6 built for mingw-w64> -DQT_HOST_PATH=/usr
# scripts/windows-qt.sh makes such a Qt from Debian's qt6-base source and prints its path.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
# Prefer the POSIX thread model where both are installed: it provides std::thread and friends.
find_program(CMAKE_CXX_COMPILER NAMES ${triplet}-g++-posix ${triplet}-g++-win32 ${triplet}-g++
    REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${triplet}-gcc-posix ${triplet}-gcc-win32 ${triplet}-gcc
    REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${triplet}-windres REQUIRED)

# Libraries and headers come from the target's tree and the given prefixes (a Qt for Windows
# lives outside /usr/${triplet}), programs from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
