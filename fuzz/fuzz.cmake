# libFuzzer targets, one per parser of outside input (scripts/fuzz.sh builds and runs them). Their seed
# corpora are the folders of fuzz/corpus named like the targets.
if(NOT ZEPHLORA_FUZZ)
  return()
endif()

find_package(ZLIB REQUIRED)
add_library(zephlora_fuzz_support STATIC fuzz/support/fuzz_support.cpp fuzz/support/stored_zip.cpp)
target_include_directories(zephlora_fuzz_support PUBLIC fuzz tests/unit)
target_link_libraries(zephlora_fuzz_support PUBLIC zephlora_core ZLIB::ZLIB)

set(ZEPHLORA_FUZZ_TARGETS base64 settings_round_trip command_arguments export_picture portrait_picture art_archive
    replay_file)
foreach(target ${ZEPHLORA_FUZZ_TARGETS})
  add_executable(fuzz_${target} fuzz/${target}_fuzz.cpp)
  target_link_libraries(fuzz_${target} PRIVATE zephlora_fuzz_support)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
endforeach()
add_custom_target(fuzz_targets)
list(TRANSFORM ZEPHLORA_FUZZ_TARGETS PREPEND fuzz_ OUTPUT_VARIABLE fuzz_executables)
add_dependencies(fuzz_targets ${fuzz_executables})
