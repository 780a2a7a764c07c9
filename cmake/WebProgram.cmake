# The program for the browser: Qt's own executable rule for WebAssembly, which adds the page
# loader (qtloader.js) and the start-up glue beside the .js and .wasm. scripts/web-dist.sh puts
# them together with the page's files (resources/web/) into one folder.
#
# The preset compiles and links everything with -fexceptions, so that runHandler catches the
# number core's errors. Emscripten's JavaScript-based exceptions, not -fwasm-exceptions: Qt for
# WebAssembly is built with the JavaScript-based setjmp/longjmp and exception helpers, which the
# native wasm ones cannot be linked with.

# Qt's wasm platform plugin embeds DejaVu Sans Mono beside DejaVu Sans (0.14 MB of the .wasm
# gzip-compressed, 0.10 MB brotli), and the program draws no monospace text. The plugin registers
# its fonts from a fixed list of resource names, Mono's first, and stops at the first one it
# cannot open. So each program has its own resource of the plugin's name, wasmfonts: its init
# function then comes from the program, the plugin's own resource (in libqwasm.a) is never linked,
# and it holds DejaVu Sans alone under that first name, from which the plugin registers DejaVu
# Sans as before. The file is Debian's fonts-dejavu-core, DejaVu 2.37 as in Qt's source though not
# the same bytes; the window drew the same pixels with either.
find_file(ZEV_WEB_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZEV_WEB_FONT)
    message(FATAL_ERROR "DejaVuSans.ttf is missing: install fonts-dejavu-core")
endif()
function(zev_web_fonts target)
    # A source file's properties belong to the folder that sets them: set where it is used.
    set_source_files_properties(${ZEV_WEB_FONT} PROPERTIES QT_RESOURCE_ALIAS DejaVuSansMono.ttf)
    qt_add_resources(${target} wasmfonts PREFIX /fonts FILES ${ZEV_WEB_FONT})
endfunction()

qt_add_executable(zevoderaviz form/main.cpp)
target_link_libraries(zevoderaviz PRIVATE zevoderaviz_app)
zev_web_fonts(zevoderaviz)

# The bold face of the font Qt embeds (DejaVu Sans), which Qt does not embed, for the captions
# drawn in bold (platform/UserInterfaceFontWeb.cpp): Debian's, cut down to the letters those
# captions can hold (Basic Latin and Latin-1), about 60 KB where the whole face is 700 KB.
find_program(ZEV_PYFTSUBSET pyftsubset REQUIRED)
set(zev_bold_font_source /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(zev_web_fonts ${CMAKE_CURRENT_BINARY_DIR}/web-fonts)
add_custom_command(
    OUTPUT ${zev_web_fonts}/DejaVuSans-Bold.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zev_web_fonts}
    COMMAND ${ZEV_PYFTSUBSET} ${zev_bold_font_source} --unicodes=U+0020-007E,U+00A0-00FF
        --layout-features=*
        --output-file=${zev_web_fonts}/DejaVuSans-Bold.ttf
    DEPENDS ${zev_bold_font_source}
    COMMENT "The bold face of DejaVu Sans for the page"
    VERBATIM)
qt_add_resources(zevoderaviz bold_font PREFIX /fonts BASE ${zev_web_fonts}
    FILES ${zev_web_fonts}/DejaVuSans-Bold.ttf)

# The floors "make bench-web" measures the program against, built the same way on demand.
add_subdirectory(${PROJECT_SOURCE_DIR}/bench/web ${PROJECT_BINARY_DIR}/bench/web)
