# The scratch desktop itself (scripts/with-desktop.sh), in a desktop of the test's own.
add_test(NAME desktop.display_kept_between_clients
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-desktop.sh ${CMAKE_CURRENT_LIST_DIR}/display_kept_between_clients.sh)
set_tests_properties(desktop.display_kept_between_clients PROPERTIES TIMEOUT 900 LABELS desktop)
