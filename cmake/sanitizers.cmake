# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (ZEPHLORA_SANITIZE), and the libFuzzer
# targets (ZEPHLORA_FUZZ, clang only, sanitizers included). Each lives in a build folder of its own
# (scripts/sanitize.sh, scripts/fuzz.sh).
option(ZEPHLORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZEPHLORA_FUZZ "Build the fuzz targets (clang; implies the sanitizers)" OFF)

if(ZEPHLORA_SANITIZE OR ZEPHLORA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZEPHLORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
