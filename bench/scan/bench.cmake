# The scan benchmark in the program's own web view: built with the shell layer, run by hand under a display:
#   scripts/with-desktop.sh build/scan_bench [count]
# (The same pipeline in headless Chromium with a stand-in host: npx tsx bench/scan/run.ts [count].)
if(TARGET zephlora_shell AND TARGET zephlora-bridge)
  set(SCAN_BENCH_PAGE_DIR ${CMAKE_BINARY_DIR}/scan-bench-page)
  set(SCAN_BENCH_PAGE_XML ${CMAKE_BINARY_DIR}/generated/scan_bench_page.gresource.xml)
  set(SCAN_BENCH_PAGE_C ${CMAKE_BINARY_DIR}/generated/scan_bench_page.c)
  file(GLOB_RECURSE SCAN_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.ts ${CMAKE_SOURCE_DIR}/bench/scan/*.ts)
  file(WRITE ${SCAN_BENCH_PAGE_XML} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/page\">\n    <file>index.html</file>\n    <file>bench.js</file>\n    <file>worker.js</file>\n  </gresource>\n</gresources>\n")
  add_custom_command(OUTPUT ${SCAN_BENCH_PAGE_DIR}/bench.js ${SCAN_BENCH_PAGE_DIR}/worker.js ${SCAN_BENCH_PAGE_DIR}/index.html
    COMMAND node ${CMAKE_CURRENT_LIST_DIR}/buildPage.mjs ${SCAN_BENCH_PAGE_DIR}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/buildPage.mjs ${SCAN_BENCH_SOURCES})
  add_custom_command(OUTPUT ${SCAN_BENCH_PAGE_C}
    COMMAND glib-compile-resources --sourcedir=${SCAN_BENCH_PAGE_DIR} --generate-source --c-name scan_bench_page
            --target=${SCAN_BENCH_PAGE_C} ${SCAN_BENCH_PAGE_XML}
    DEPENDS ${SCAN_BENCH_PAGE_DIR}/index.html ${SCAN_BENCH_PAGE_DIR}/bench.js ${SCAN_BENCH_PAGE_DIR}/worker.js ${SCAN_BENCH_PAGE_XML})
  add_executable(scan_bench ${CMAKE_CURRENT_LIST_DIR}/scan_bench.cpp ${SCAN_BENCH_PAGE_C})
  target_link_libraries(scan_bench PRIVATE zephlora_shell)
  target_compile_definitions(scan_bench PRIVATE SCAN_BENCH_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions"
                                                SCAN_BENCH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(scan_bench zephlora-bridge)
endif()
