# End to end: a card-art download cut short by the program's end leaves no scratch folder for good; a
# failed installation's reason reaches standard error, and so does the name of a card left out.
add_test(NAME art.download_cut_short
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/download_cut_short.sh $<TARGET_FILE:zephlora>)
add_test(NAME art.install_failure_logged
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_failure_logged.sh $<TARGET_FILE:zephlora>)
add_test(NAME art.picture_left_out_logged
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/picture_left_out_logged.sh $<TARGET_FILE:zephlora>)
set_tests_properties(art.download_cut_short art.install_failure_logged art.picture_left_out_logged
                     PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
