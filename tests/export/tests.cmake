# The real program end to end: the smoke-test mode, and picture exports through the save dialog.
add_test(NAME smoke.runs COMMAND ${CMAKE_SOURCE_DIR}/tests/export/smoke_runs.sh $<TARGET_FILE:zephlora>)
add_test(NAME export.pictures COMMAND ${CMAKE_SOURCE_DIR}/tests/export/export_pictures.sh $<TARGET_FILE:zephlora>)
set_tests_properties(smoke.runs export.pictures PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
