# End to end: the real program lists exactly the drafted replays of its replay folder.
add_test(NAME scan.lists_drafted_replays
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/lists_drafted_replays.sh $<TARGET_FILE:zephlora>)
set_tests_properties(scan.lists_drafted_replays PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
# Names that are not UTF-8 in the image folder, the replay folder and "imports", and a replay folder so named.
add_test(NAME scan.lists_beside_odd_names
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/lists_beside_odd_names.sh $<TARGET_FILE:zephlora>)
set_tests_properties(scan.lists_beside_odd_names PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
