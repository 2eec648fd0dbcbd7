# Benchmarks: each area adds its own bench/<area>/bench.cmake (built, never run by the tests).
file(GLOB AREA_BENCH_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*/bench.cmake)
foreach(area_file ${AREA_BENCH_FILES})
  include(${area_file})
endforeach()
