# Shell tests: they need a display, a session bus and the bridge extension (scripts/with-desktop.sh),
# except the one without a display.
embed_page(shell_test_page ${CMAKE_CURRENT_LIST_DIR}/page SHELL_TEST_PAGE_C
  FILES index.html test.js frame.html frame.js)

add_executable(shell_bridge_test ${CMAKE_CURRENT_LIST_DIR}/bridge_test.cpp ${SHELL_TEST_PAGE_C})
target_link_libraries(shell_bridge_test PRIVATE zephlora_shell zephlora_core)
target_compile_definitions(shell_bridge_test PRIVATE ZEPHLORA_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions")
add_dependencies(shell_bridge_test zephlora-bridge)
add_test(NAME shell.bridge COMMAND shell_bridge_test)
# The web view's profile (local storage) survives a restart.
add_test(NAME shell.profile_kept
         COMMAND sh -c "profile=$(mktemp -d) && \"$0\" --profile \"$profile\" && \"$0\" --profile \"$profile\" --expect-kept; status=$?; rm -rf \"$profile\"; exit $status"
                 $<TARGET_FILE:shell_bridge_test>)
# Its window is titled "zephlora" too: keep it apart from the window test, which counts those windows.
set_tests_properties(shell.bridge shell.profile_kept PROPERTIES TIMEOUT 900 RESOURCE_LOCK zephlora-windows LABELS desktop)

add_test(NAME shell.zephlora_window
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/zephlora_window_test.sh $<TARGET_FILE:zephlora>)
# One running instance at a time: the launches of this test hand over to each other by design.
set_tests_properties(shell.zephlora_window PROPERTIES TIMEOUT 900 RESOURCE_LOCK zephlora-windows LABELS desktop)

# The real window with the program's command handler stays responsive while another party holds up a
# command: a default browser that stays open, a Secret Service that holds its answer, more open folder
# dialogs than worker threads, the art listing's walk held at its first grant (a second launch still
# reaches the window); and the zoom places the real window from the size it is given.
embed_page(responsive_test_page ${CMAKE_CURRENT_LIST_DIR}/responsive_page RESPONSIVE_TEST_PAGE_C
  FILES index.html test.js)
add_executable(shell_responsive_test ${CMAKE_CURRENT_LIST_DIR}/responsive_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/window_manager_round_trip.cpp ${RESPONSIVE_TEST_PAGE_C})
find_package(X11 REQUIRED)
target_link_libraries(shell_responsive_test PRIVATE zephlora_shell zephlora_core X11::X11)
target_compile_definitions(shell_responsive_test PRIVATE ZEPHLORA_EXTENSION_DIR="${CMAKE_BINARY_DIR}/web-extensions")
add_dependencies(shell_responsive_test zephlora-bridge)
foreach(scenario link pool art)
  add_test(NAME shell.responsive.${scenario}
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-desktop.sh $<TARGET_FILE:shell_responsive_test> ${scenario})
endforeach()
# Under a window manager, as on a desktop: it carries a resize out after the request has returned.
add_test(NAME shell.responsive.zoom
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-desktop.sh ${CMAKE_CURRENT_LIST_DIR}/with_window_manager.sh
                 $<TARGET_FILE:shell_responsive_test> zoom)
# The Secret Service is a stand-in on a session bus of its own, in place of the keyring.
add_test(NAME shell.responsive.sharing
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-desktop.sh ${CMAKE_CURRENT_LIST_DIR}/with_standin_secret_service.sh
                 $<TARGET_FILE:shell_responsive_test> sharing)
set_tests_properties(shell.responsive.link shell.responsive.pool shell.responsive.zoom shell.responsive.sharing
                     shell.responsive.art PROPERTIES TIMEOUT 900 LABELS desktop RESOURCE_LOCK own_desktop)

# The page's web process ends: the page is loaded again and works; a reload that ends again soon ends the
# program with the fatal exit 101. Runs in a desktop of its own (tests/support/own_desktop.sh).
add_test(NAME shell.page_process_ends
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/page_process_test.sh $<TARGET_FILE:zephlora>)
set_tests_properties(shell.page_process_ends PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
# No display can be opened: the fatal "Run zephlora" exit 101 naming the cause. Needs no display.
add_test(NAME shell.no_display COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_display_test.sh $<TARGET_FILE:zephlora>)
set_tests_properties(shell.no_display PROPERTIES TIMEOUT 900 LABELS unit)
# The page's web process dies at birth (killed the moment it shows, many runs): the fatal exit 101 with
# its line each time, never WebKit's trap. Runs in a desktop of its own (tests/support/own_desktop.sh).
add_test(NAME shell.web_process_dies_at_birth
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/web_process_birth_test.sh $<TARGET_FILE:zephlora>)
set_tests_properties(shell.web_process_dies_at_birth PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
# The page's web process stops answering (at birth, while the page loads, once it is shown): the program's
# own dialog shows; "Reload" brings a live page, "Quit" and the window manager's close end the program with
# none of its WebKit processes left, a page that answers again takes the dialog away. Runs in a desktop of
# its own (tests/support/own_desktop.sh).
add_test(NAME shell.page_stops_answering
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/page_silent_test.sh $<TARGET_FILE:zephlora>)
set_tests_properties(shell.page_stops_answering PROPERTIES TIMEOUT 1800 RESOURCE_LOCK own_desktop LABELS desktop)
# WebKit's network process dies at birth: the fatal exit 101 with a line that does not blame the web process.
add_test(NAME shell.network_process_dies_at_birth
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/network_process_birth_test.sh $<TARGET_FILE:zephlora>)
set_tests_properties(shell.network_process_dies_at_birth PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
# Closing the program ends only its own WebKit processes: a stand-in browser that `link` started through the
# xdg-open fallback, and a WebKit-named process of the program's parent, outlive it.
add_test(NAME shell.own_processes_only
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/own_processes_test.sh $<TARGET_FILE:zephlora>)
set_tests_properties(shell.own_processes_only PROPERTIES TIMEOUT 900 RESOURCE_LOCK own_desktop LABELS desktop)
