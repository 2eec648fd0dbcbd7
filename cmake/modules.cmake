# The host's modules: one static library per folder of src/, each declaring the modules and libraries it
# uses. Two checks hold a module to what it declares:
# - Headers: a module's code is compiled with the headers of only itself, the modules it declares and what
#   those expose (module-headers/<folder>/ holds only a link <folder> -> src/<folder>, and a module passes
#   it on only to those that link it). An #include of an undeclared module's header, even of header-only
#   code (a constant, an inline function, a template), fails to compile.
# - Links: beside each library, a shared object holds all of its code, linked against only what it declares
#   with no symbol left undefined: a call into a module that is not declared fails to link.
option(ZEPHLORA_MODULE_CHECKS "Check that each module links against only what it declares" ON)

# zephlora_module(<folder> [EXCLUDE <regex>] [EXTRA_SOURCES <file>...] [DEPENDS <module>...]
#                 [EXPOSES <module>...] [LIBRARIES <target>...])
# Makes zephlora_<folder> from the .cpp files of src/<folder> (those matching EXCLUDE left out) and the
# extra sources given (generated ones). DEPENDS: the modules it uses in its own code only; EXPOSES: those
# whose types its own headers use, which its users then see too.
# zephlora_module_headers(<folder> <variable>): sets <variable> to the include folder that shows the headers
# of src/<folder> as "<folder>/...", and those of no other module.
function(zephlora_module_headers name variable)
  set(folder ${CMAKE_BINARY_DIR}/module-headers/${name})
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${folder}/${name} SYMBOLIC)
  set(${variable} ${folder} PARENT_SCOPE)
endfunction()

function(zephlora_module name)
  cmake_parse_arguments(MODULE "" "EXCLUDE" "EXTRA_SOURCES;DEPENDS;EXPOSES;LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(MODULE_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${MODULE_EXCLUDE}")
  endif()
  list(APPEND sources ${MODULE_EXTRA_SOURCES})
  list(TRANSFORM MODULE_DEPENDS PREPEND zephlora_ OUTPUT_VARIABLE depends)
  list(TRANSFORM MODULE_EXPOSES PREPEND zephlora_ OUTPUT_VARIABLE exposes)
  add_library(zephlora_${name} STATIC ${sources})
  set_target_properties(zephlora_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  zephlora_module_headers(${name} headers)
  target_include_directories(zephlora_${name} PUBLIC ${headers} PRIVATE ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(zephlora_${name} PUBLIC ${exposes} ${MODULE_LIBRARIES} PRIVATE ${depends})

  # The sanitizers' runtimes are linked into executables only, so their shared objects cannot be checked.
  if(ZEPHLORA_MODULE_CHECKS AND NOT ZEPHLORA_SANITIZE AND NOT ZEPHLORA_FUZZ)
    add_library(zephlora_${name}_links MODULE ${CMAKE_SOURCE_DIR}/cmake/module_check.cpp)
    target_link_libraries(zephlora_${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,zephlora_${name}>")
    target_link_options(zephlora_${name}_links PRIVATE -Wl,--no-undefined)
    set_target_properties(zephlora_${name}_links PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/module-checks)
  endif()
endfunction()
