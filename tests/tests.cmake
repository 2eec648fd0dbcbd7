# The end-to-end drivers (the accessibility bus, the stand-in Secret Service) need a Python 3 with PyGObject
# (python3-gi): the first python3 on PATH that imports gi. The tests find it in ZEPHLORA_PYTHON.
function(python_imports_gi result candidate)
  execute_process(COMMAND ${candidate} -c "import gi" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(PYTHON_WITH_GI NAMES python3 VALIDATOR python_imports_gi REQUIRED)

# Tests beyond the unit-test binary: each area adds its own tests/<area>/tests.cmake.
file(GLOB AREA_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/tests.cmake)
foreach(area_file ${AREA_TEST_FILES})
  include(${area_file})
endforeach()
get_property(area_tests DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY TESTS)
set_property(TEST ${area_tests} APPEND PROPERTY ENVIRONMENT "ZEPHLORA_PYTHON=${PYTHON_WITH_GI}")
