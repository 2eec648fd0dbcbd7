# The cost of decoding crafted pictures, each in a process of its own: build/bench_pictures
add_executable(bench_pictures ${CMAKE_CURRENT_LIST_DIR}/picture_bench.cpp
                              ${CMAKE_SOURCE_DIR}/tests/unit/support/png_chunks.cpp
                              ${CMAKE_SOURCE_DIR}/tests/unit/support/jpeg_writer.cpp
                              ${CMAKE_SOURCE_DIR}/tests/unit/artwork/test_pictures.cpp)
target_link_libraries(bench_pictures PRIVATE zephlora_core ZLIB::ZLIB)
target_include_directories(bench_pictures PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit /usr/include/stb)
