# Benchmarks: each area adds its own bench/<area>/bench.cmake (built, never run by the tests).

# shell_bench(<name> [<extra source>...]): a benchmark program from <name>.cpp beside the calling bench.cmake,
# built with the shell layer and its bridge extension; it finds both folders through BENCH_EXTENSION_DIR and
# BENCH_SOURCE_DIR.
function(shell_bench name)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE zephlora_shell zephlora_core)
  target_compile_definitions(${name} PRIVATE BENCH_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions"
                                             BENCH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${name} zephlora-bridge)
endfunction()

# page_bench(<name> <title> <file>=<entry>...): a shell benchmark that shows a page of its own: index.html
# loading bench.js, and each file bundled from its entry (paths from the source folder).
function(page_bench name title)
  set(page_dir ${CMAKE_BINARY_DIR}/${name}-page)
  set(files index.html)
  foreach(script ${ARGN})
    string(REPLACE "=" ";" parts ${script})
    list(GET parts 0 file)
    list(APPEND files ${file})
  endforeach()
  list(TRANSFORM files PREPEND ${page_dir}/ OUTPUT_VARIABLE outputs)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.ts ${CMAKE_CURRENT_LIST_DIR}/*.ts)
  add_custom_command(OUTPUT ${outputs}
    COMMAND node ${CMAKE_SOURCE_DIR}/bench/support/buildBenchPage.mjs ${page_dir} ${title} ${ARGN}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/bench/support/buildBenchPage.mjs ${sources})
  embed_page(${name}_page ${page_dir} page_c FILES ${files})
  shell_bench(${name} ${page_c})
endfunction()

file(GLOB AREA_BENCH_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*/bench.cmake)
foreach(area_file ${AREA_BENCH_FILES})
  include(${area_file})
endforeach()
