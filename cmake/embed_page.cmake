# embed_page(<c name> <folder> <output variable> FILES <file>... [COMPRESSED])
# Compiles the files of a folder into a C source with glib-compile-resources, under the prefix /page, and
# puts the source's path into <output variable>, to be listed among a target's sources.
function(embed_page c_name folder output)
  cmake_parse_arguments(PAGE "COMPRESSED" "" "FILES" ${ARGN})
  set(xml_path ${CMAKE_BINARY_DIR}/generated/${c_name}.gresource.xml)
  set(c_path ${CMAKE_BINARY_DIR}/generated/${c_name}.c)
  set(attributes "")
  if(PAGE_COMPRESSED)
    set(attributes " compressed=\"true\"")
  endif()
  set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/page\">\n")
  set(inputs)
  foreach(file ${PAGE_FILES})
    string(APPEND xml "    <file${attributes}>${file}</file>\n")
    list(APPEND inputs ${folder}/${file})
  endforeach()
  string(APPEND xml "  </gresource>\n</gresources>\n")
  # Written only when its text changes, so configuring again does not make the embedding run again.
  file(CONFIGURE OUTPUT ${xml_path} CONTENT "${xml}" @ONLY)
  add_custom_command(OUTPUT ${c_path}
    COMMAND glib-compile-resources --sourcedir=${folder} --generate-source --c-name ${c_name}
            --target=${c_path} ${xml_path}
    DEPENDS ${inputs} ${xml_path}
    COMMENT "Embedding ${c_name}")
  set(${output} ${c_path} PARENT_SCOPE)
endfunction()
