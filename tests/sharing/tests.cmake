# The sharing key against a real Secret Service: the test binary runs inside scripts/with-desktop.sh, which
# gives it a private D-Bus session with an unlocked gnome-keyring.
add_executable(zephlora_keyring_tests ${CMAKE_CURRENT_LIST_DIR}/sharing_key_keyring_test.cpp)
target_include_directories(zephlora_keyring_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(zephlora_keyring_tests PRIVATE zephlora_core GTest::gtest)
add_test(NAME sharing_key_keyring
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-desktop.sh $<TARGET_FILE:zephlora_keyring_tests>)
set_tests_properties(sharing_key_keyring PROPERTIES TIMEOUT 600 RESOURCE_LOCK own_desktop LABELS desktop)
