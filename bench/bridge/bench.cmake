# The bridge benchmark: built with the shell layer, run by hand under a display:
#   scripts/with-desktop.sh build/bridge_bench [runs]
if(TARGET zephlora_shell AND TARGET zephlora-bridge)
  set(BRIDGE_BENCH_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/page)
  set(BRIDGE_BENCH_PAGE_XML ${CMAKE_BINARY_DIR}/generated/bridge_bench_page.gresource.xml)
  set(BRIDGE_BENCH_PAGE_C ${CMAKE_BINARY_DIR}/generated/bridge_bench_page.c)
  file(WRITE ${BRIDGE_BENCH_PAGE_XML} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/page\">\n    <file>index.html</file>\n    <file>bench.js</file>\n  </gresource>\n</gresources>\n")
  add_custom_command(OUTPUT ${BRIDGE_BENCH_PAGE_C}
    COMMAND glib-compile-resources --sourcedir=${BRIDGE_BENCH_PAGE_DIR} --generate-source --c-name bridge_bench_page
            --target=${BRIDGE_BENCH_PAGE_C} ${BRIDGE_BENCH_PAGE_XML}
    DEPENDS ${BRIDGE_BENCH_PAGE_DIR}/index.html ${BRIDGE_BENCH_PAGE_DIR}/bench.js ${BRIDGE_BENCH_PAGE_XML})
  add_executable(bridge_bench ${CMAKE_CURRENT_LIST_DIR}/bridge_bench.cpp ${BRIDGE_BENCH_PAGE_C})
  target_link_libraries(bridge_bench PRIVATE zephlora_shell)
  target_compile_definitions(bridge_bench PRIVATE ZEPHLORA_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions")
  add_dependencies(bridge_bench zephlora-bridge)
endif()
