# The crash-consistency check of the files written through write_atomic (about 15 s).
add_executable(crash_consistency ${CMAKE_SOURCE_DIR}/tests/crash/crash_consistency.cpp)
target_include_directories(crash_consistency PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(crash_consistency PRIVATE zephlora_core)
add_test(NAME crash_consistency COMMAND crash_consistency 1000)
set_tests_properties(crash_consistency PROPERTIES LABELS unit TIMEOUT 900)

# The card-art installation's write order through the file system: every installed file is on disk before
# the completion marker takes its name. Its own executable, since it stands in for fsync and rename.
add_executable(art_write_order ${CMAKE_SOURCE_DIR}/tests/crash/art_write_order.cpp
               ${CMAKE_SOURCE_DIR}/tests/unit/artwork/test_zip.cpp ${CMAKE_SOURCE_DIR}/tests/unit/artwork/test_pictures.cpp
               ${CMAKE_SOURCE_DIR}/tests/unit/support/jpeg_writer.cpp)
target_include_directories(art_write_order PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit ${STB_INCLUDE_DIR})
target_link_libraries(art_write_order PRIVATE zephlora_core GTest::gtest_main ZLIB::ZLIB ${CMAKE_DL_LIBS})
gtest_discover_tests(art_write_order PROPERTIES LABELS unit)

# The set-up of an installer run's scratch folder: locked before it takes its name, and never replacing a
# folder that took that name in between. Its own executable, since it stands in for renameat2.
add_executable(scratch_folder_setup ${CMAKE_SOURCE_DIR}/tests/crash/scratch_folder_setup.cpp)
target_include_directories(scratch_folder_setup PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(scratch_folder_setup PRIVATE zephlora_core GTest::gtest_main ${CMAKE_DL_LIBS})
gtest_discover_tests(scratch_folder_setup PROPERTIES LABELS unit)
