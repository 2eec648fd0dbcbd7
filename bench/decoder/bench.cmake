# The decoder benchmark in the program's own web view (JavaScriptCore): built with the shell layer, run by
# hand under a display:
#   scripts/with-desktop.sh build/decoder_bench [seconds per figure]
# (The same in Node: npx tsx bench/decoder/decoder.bench.ts [seconds per figure].)
if(TARGET zephlora_shell AND TARGET zephlora-bridge)
  set(DECODER_BENCH_PAGE_DIR ${CMAKE_BINARY_DIR}/decoder-bench-page)
  file(GLOB_RECURSE DECODER_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/worker/*.ts ${CMAKE_SOURCE_DIR}/bench/decoder/*.ts)
  add_custom_command(OUTPUT ${DECODER_BENCH_PAGE_DIR}/bench.js ${DECODER_BENCH_PAGE_DIR}/contender.js ${DECODER_BENCH_PAGE_DIR}/index.html
    COMMAND node ${CMAKE_SOURCE_DIR}/bench/support/buildBenchPage.mjs ${DECODER_BENCH_PAGE_DIR} "decoder benchmark"
            bench.js=bench/decoder/webkitPage.ts contender.js=bench/decoder/webContender.ts
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/bench/support/buildBenchPage.mjs ${DECODER_BENCH_SOURCES})
  embed_page(decoder_bench_page ${DECODER_BENCH_PAGE_DIR} DECODER_BENCH_PAGE_C FILES index.html bench.js contender.js)
  add_executable(decoder_bench ${CMAKE_CURRENT_LIST_DIR}/decoder_bench.cpp ${DECODER_BENCH_PAGE_C})
  target_link_libraries(decoder_bench PRIVATE zephlora_shell)
  target_compile_definitions(decoder_bench PRIVATE DECODER_BENCH_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions"
                                                   DECODER_BENCH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(decoder_bench zephlora-bridge)
endif()
