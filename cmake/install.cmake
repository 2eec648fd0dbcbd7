# Installation: `cmake --install build --prefix DIR` puts the program in DIR/bin, its bridge extension in
# DIR/lib/zephlora (where the program looks for it beside DIR/bin), and under DIR/share the desktop entry
# and the icon in the hicolor theme, both named by the application identifier (cmake/installed_files.cmake).
# scripts/uninstall.sh DIR removes them again.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

# The build folder's install manifest is rewritten by each installation; one written by another user (an
# earlier `sudo cmake --install`) cannot be, so it goes first: removing a file is up to the folder's owner.
install(CODE "file(REMOVE \"${CMAKE_BINARY_DIR}/install_manifest.txt\")")
install(TARGETS zephlora RUNTIME DESTINATION ${INSTALLED_PROGRAM_DIR})
install(TARGETS zephlora-bridge LIBRARY DESTINATION ${INSTALLED_BRIDGE_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/favicon.svg DESTINATION ${INSTALLED_ICON_DIR} RENAME ${APPLICATION_ID}.svg)
# The entry names the installed executable by its full path, so it starts without the prefix in PATH;
# the prefix is known only when installing.
install(CODE "
  set(APPLICATION_ID ${APPLICATION_ID})
  set(WM_CLASS Zephlora)
  set(EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${INSTALLED_PROGRAM_DIR}/zephlora\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${INSTALLED_ENTRY_DIR}/${APPLICATION_ID}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/assets/zephlora.desktop.in\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
