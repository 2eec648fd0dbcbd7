# The bridge benchmark: built with the shell layer, run by hand under a display:
#   scripts/with-desktop.sh build/bridge_bench [runs]
embed_page(bridge_bench_page ${CMAKE_CURRENT_LIST_DIR}/page BRIDGE_BENCH_PAGE_C FILES index.html bench.js)
add_executable(bridge_bench ${CMAKE_CURRENT_LIST_DIR}/bridge_bench.cpp ${BRIDGE_BENCH_PAGE_C})
target_link_libraries(bridge_bench PRIVATE zephlora_shell zephlora_core)
target_compile_definitions(bridge_bench PRIVATE ZEPHLORA_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions")
add_dependencies(bridge_bench zephlora-bridge)
