# Card-art installation against `unzip -o` of the same archive: build/bench_art [repetitions] [archive]
# The first run writes a realistic archive to build/bench-art/ and reuses it afterwards.
add_executable(bench_art ${CMAKE_CURRENT_LIST_DIR}/art_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_archive.cpp)
target_link_libraries(bench_art PRIVATE zephlora_core)
target_include_directories(bench_art PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit ${STB_INCLUDE_DIR})
target_compile_definitions(bench_art PRIVATE BENCH_ART_DIR="${CMAKE_BINARY_DIR}/bench-art")

# How long the art listing holds up the window's thread, inline as before and as a task:
# build/bench_art_listing [repetitions] [image folder]; without a folder, 200,000 files in build/bench-art-listing/.
add_executable(bench_art_listing ${CMAKE_CURRENT_LIST_DIR}/art_listing_bench.cpp)
target_link_libraries(bench_art_listing PRIVATE zephlora_core)
target_include_directories(bench_art_listing PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_compile_definitions(bench_art_listing PRIVATE BENCH_ART_LISTING_DIR="${CMAKE_BINARY_DIR}/bench-art-listing")

# What the installation costs for crafted archives (zeros, huge pictures, portraits whose decoding runs on,
# many tiny entries, pictures that are no pictures, an endless download), beside the realistic archive's
# installation and `unzip -o` of it: build/bench_art_ratio [archive names]; the archives are written once to
# build/bench-art-ratio/.
add_executable(bench_art_ratio ${CMAKE_CURRENT_LIST_DIR}/ratio_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_archive.cpp
                               ${CMAKE_SOURCE_DIR}/tests/unit/support/jpeg_writer.cpp
                               ${CMAKE_SOURCE_DIR}/tests/unit/support/png_chunks.cpp
                               ${CMAKE_SOURCE_DIR}/tests/unit/artwork/test_pictures.cpp
                               ${CMAKE_SOURCE_DIR}/tests/unit/artwork/test_zip.cpp)
target_link_libraries(bench_art_ratio PRIVATE zephlora_core ZLIB::ZLIB GTest::gtest)
target_include_directories(bench_art_ratio PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit ${STB_INCLUDE_DIR})
target_compile_definitions(bench_art_ratio PRIVATE BENCH_ART_DIR="${CMAKE_BINARY_DIR}/bench-art")
