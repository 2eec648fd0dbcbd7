# Replay inventory against find(1) over the same tree: bench_replays [replay-count]
add_executable(bench_replays ${CMAKE_CURRENT_LIST_DIR}/inventory_bench.cpp)
target_link_libraries(bench_replays PRIVATE zephlora_core)
