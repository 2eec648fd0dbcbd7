# Tests beyond the unit-test binary: each area adds its own tests/<area>/tests.cmake.
file(GLOB AREA_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/tests.cmake)
foreach(area_file ${AREA_TEST_FILES})
  include(${area_file})
endforeach()
