# The version resource of the Windows program, which Explorer shows under Properties > Details
# and Apps & features reads: the project's version, and as publisher and copyright holder the
# maintainer named in debian/control and the holder in debian/copyright, so one change of maker
# reaches the Debian package and the Windows program alike. Also writes the same for the
# installer: resources/installer-settings.nsh in the build folder.
function(zev_debian_field variable file field)
    file(STRINGS ${file} lines REGEX "^${field}:")
    list(GET lines 0 line)
    string(REGEX REPLACE "^${field}:[ \t]*" "" value "${line}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

zev_debian_field(zev_maintainer ${PROJECT_SOURCE_DIR}/debian/control Maintainer)
string(REGEX REPLACE "[ \t]*<.*$" "" ZEV_WINDOWS_PUBLISHER "${zev_maintainer}")
zev_debian_field(zev_copyright ${PROJECT_SOURCE_DIR}/debian/copyright Copyright)
if(ZEV_WINDOWS_PUBLISHER STREQUAL "" OR zev_copyright STREQUAL "")
    message(FATAL_ERROR "debian/control names no maintainer or debian/copyright no holder.")
endif()
foreach(text IN ITEMS "${ZEV_WINDOWS_PUBLISHER}" "${zev_copyright}")
    if(text MATCHES "[\"\\\\]")
        message(FATAL_ERROR "No quotes or backslashes in the maker's name, for the resources: ${text}")
    endif()
endforeach()

# Four numbers for the binary fields: 1.2 is 1.2.0.0.
set(zev_version_numbers 0 0 0 0)
string(REPLACE "." ";" zev_parts "${PROJECT_VERSION}")
set(index 0)
foreach(part IN LISTS zev_parts)
    list(REMOVE_AT zev_version_numbers ${index})
    list(INSERT zev_version_numbers ${index} ${part})
    math(EXPR index "${index} + 1")
endforeach()
list(JOIN zev_version_numbers "," ZEV_VERSION_COMMAS)
list(JOIN zev_version_numbers "." ZEV_VERSION_DOTS)
set(ZEV_LEGAL_COPYRIGHT "Copyright © ${zev_copyright}")
set(ZEV_FILE_DESCRIPTION "${PROJECT_DESCRIPTION}")

configure_file(${PROJECT_SOURCE_DIR}/resources/version.rc.in
    ${PROJECT_BINARY_DIR}/resources/version.rc @ONLY)

# The same for the installer, which Apps & features shows; a $ is written $$ there.
string(REPLACE "$" "$$" ZEV_NSIS_PUBLISHER "${ZEV_WINDOWS_PUBLISHER}")
string(REPLACE "$" "$$" ZEV_NSIS_COPYRIGHT "${ZEV_LEGAL_COPYRIGHT}")
string(REPLACE "$" "$$" ZEV_NSIS_DESCRIPTION "${ZEV_FILE_DESCRIPTION}")
configure_file(${PROJECT_SOURCE_DIR}/resources/installer-settings.nsh.in
    ${PROJECT_BINARY_DIR}/resources/installer-settings.nsh @ONLY)
