# The scan benchmark in the program's own web view: built with the shell layer, run by hand under a display:
#   scripts/with-desktop.sh build/scan_bench [count]
# (The same pipeline in headless Chromium with a stand-in host: npx tsx bench/scan/run.ts [count].)
if(TARGET zephlora_shell AND TARGET zephlora-bridge)
  set(SCAN_BENCH_PAGE_DIR ${CMAKE_BINARY_DIR}/scan-bench-page)
  file(GLOB_RECURSE SCAN_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.ts ${CMAKE_SOURCE_DIR}/bench/scan/*.ts)
  add_custom_command(OUTPUT ${SCAN_BENCH_PAGE_DIR}/bench.js ${SCAN_BENCH_PAGE_DIR}/worker.js ${SCAN_BENCH_PAGE_DIR}/index.html
    COMMAND node ${CMAKE_SOURCE_DIR}/bench/support/buildBenchPage.mjs ${SCAN_BENCH_PAGE_DIR} "scan benchmark"
            bench.js=bench/scan/webkitPage.ts worker.js=web/worker/main.ts
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/bench/support/buildBenchPage.mjs ${SCAN_BENCH_SOURCES})
  embed_page(scan_bench_page ${SCAN_BENCH_PAGE_DIR} SCAN_BENCH_PAGE_C FILES index.html bench.js worker.js)
  add_executable(scan_bench ${CMAKE_CURRENT_LIST_DIR}/scan_bench.cpp ${SCAN_BENCH_PAGE_C})
  target_link_libraries(scan_bench PRIVATE zephlora_shell)
  target_compile_definitions(scan_bench PRIVATE SCAN_BENCH_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions"
                                                SCAN_BENCH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(scan_bench zephlora-bridge)
endif()
# The first scan of the real program, from start until every replay is listed, beside `cat`, with the web
# process's CPU time: scripts/with-desktop.sh build/startup_bench [count] [spinner|no-spinner] [fixture folder]
if(TARGET zephlora_shell AND TARGET zephlora-bridge)
  add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp ${PAGE_C})
  target_link_libraries(startup_bench PRIVATE zephlora_shell)
  target_compile_definitions(startup_bench PRIVATE SCAN_BENCH_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions"
                                                   SCAN_BENCH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(startup_bench zephlora-bridge)
endif()
