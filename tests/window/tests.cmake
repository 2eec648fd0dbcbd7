# The real window's frame as a player meets it, with the real pointer.
add_test(NAME window.controls_above_overlays
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/controls_above_overlays.sh $<TARGET_FILE:zephlora>)
set_tests_properties(window.controls_above_overlays PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
