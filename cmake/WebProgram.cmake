# The program for the browser: Qt's own executable rule for WebAssembly, which adds the page
# loader (qtloader.js) and the start-up glue beside the .js and .wasm. scripts/web-dist.sh puts
# them together with the page's files (resources/web/) into one folder.
#
# The preset compiles and links everything with -fexceptions, so that runHandler catches the
# number core's errors. Emscripten's JavaScript-based exceptions, not -fwasm-exceptions: Qt for
# WebAssembly is built with the JavaScript-based setjmp/longjmp and exception helpers, which the
# native wasm ones cannot be linked with.
qt_add_executable(zevoderaviz form/main.cpp)
target_link_libraries(zevoderaviz PRIVATE zevoderaviz_app)

# The bare window "make bench-web" measures the program against, built the same way on demand.
add_subdirectory(${PROJECT_SOURCE_DIR}/bench/web ${PROJECT_BINARY_DIR}/bench/web)
