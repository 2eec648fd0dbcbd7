# The host's modules: one static library per folder of src/, each declaring the modules and libraries it
# uses. Beside each library, a check links all of its code into a shared object against only what it
# declares, with no symbol left undefined: a module that calls into one it does not declare (a dependency
# running the wrong way) fails to build.
option(ZEPHLORA_MODULE_CHECKS "Check that each module links against only what it declares" ON)

# zephlora_module(<folder> [EXCLUDE <regex>] [EXTRA_SOURCES <file>...] [DEPENDS <module>...] [LIBRARIES <target>...])
# Makes zephlora_<folder> from the .cpp files of src/<folder> (those matching EXCLUDE left out) and the
# extra sources given (generated ones).
function(zephlora_module name)
  cmake_parse_arguments(MODULE "" "EXCLUDE" "EXTRA_SOURCES;DEPENDS;LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(MODULE_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${MODULE_EXCLUDE}")
  endif()
  list(APPEND sources ${MODULE_EXTRA_SOURCES})
  list(TRANSFORM MODULE_DEPENDS PREPEND zephlora_ OUTPUT_VARIABLE depends)
  add_library(zephlora_${name} STATIC ${sources})
  set_target_properties(zephlora_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(zephlora_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(zephlora_${name} PUBLIC ${depends} ${MODULE_LIBRARIES})

  # The sanitizers' runtimes are linked into executables only, so their shared objects cannot be checked.
  if(ZEPHLORA_MODULE_CHECKS AND NOT ZEPHLORA_SANITIZE AND NOT ZEPHLORA_FUZZ)
    add_library(zephlora_${name}_links MODULE ${CMAKE_SOURCE_DIR}/cmake/module_check.cpp)
    target_link_libraries(zephlora_${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,zephlora_${name}>")
    target_link_options(zephlora_${name}_links PRIVATE -Wl,--no-undefined)
    set_target_properties(zephlora_${name}_links PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/module-checks)
  endif()
endfunction()
