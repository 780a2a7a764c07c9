#!/usr/bin/env bash
# Prints the folders, one a line, that hold the MinGW-w64 runtime DLLs a program built by the
# given compiler loads: libstdc++ and libgcc always; libwinpthread with the posix thread model,
# libssp for the stack protector's check, where the compiler has them. Both the Windows package
# (scripts/windows-package.sh) and the tests under Wine (cmake/WineTests.cmake) look there.
#
#   mingw-runtime-dirs.sh CXX
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 CXX" >&2; exit 2; }
cxx=$1

dirs=()
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll; do
    # A name the compiler does not know comes back as it was given.
    found=$("$cxx" -print-file-name=$dll) || found=
    if [[ $found != /* || ! -f $found ]]; then
        case $dll in
            libstdc++-6.dll | libgcc_s_seh-1.dll)
                echo "mingw-runtime-dirs: $cxx does not know where $dll is" >&2
                exit 1
                ;;
        esac
        continue
    fi
    dir=$(realpath "$(dirname "$found")")
    for known in "${dirs[@]}"; do
        [ "$known" = "$dir" ] && continue 2
    done
    dirs+=("$dir")
done
printf '%s\n' "${dirs[@]}"
