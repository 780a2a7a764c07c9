# memory_probe: resident memory after 1,000 and 20,000 recomputations of the real window.
add_executable(memory_probe ${CMAKE_CURRENT_LIST_DIR}/memory_probe.cpp)
target_link_libraries(memory_probe PRIVATE zevoderaviz_app Qt6::Test)
set_target_properties(memory_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${probe_dir})
