# Installation: the installed program starts and carries its icon, its desktop entry is valid, two prefixes
# install from one build, and scripts/uninstall.sh leaves no file behind in either; a copy of the executable without its bridge extension
# ends with a fatal exit that names what is missing.
add_test(NAME install.installed_program COMMAND ${CMAKE_CURRENT_LIST_DIR}/installed_program.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install.installed_program PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
add_test(NAME install.moved_executable COMMAND ${CMAKE_CURRENT_LIST_DIR}/moved_executable.sh $<TARGET_FILE:zephlora>)
set_tests_properties(install.moved_executable PROPERTIES TIMEOUT 600 LABELS unit)
