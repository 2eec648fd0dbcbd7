# The crash-consistency check of the files written through write_atomic (about 15 s).
add_executable(crash_consistency ${CMAKE_SOURCE_DIR}/tests/crash/crash_consistency.cpp)
target_include_directories(crash_consistency PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(crash_consistency PRIVATE zephlora_core)
add_test(NAME crash_consistency COMMAND crash_consistency 1000)
set_tests_properties(crash_consistency PROPERTIES LABELS unit TIMEOUT 900)
