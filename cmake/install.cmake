# Installation: `cmake --install build --prefix DIR` puts the program in DIR/bin, its bridge extension in
# DIR/lib/zephlora (where the program looks for it beside DIR/bin), and under DIR/share the desktop entry
# and the icon in the hicolor theme, both named by the application identifier.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/main/application_id.h APPLICATION_ID_LINE REGEX "application_id = \"")
string(REGEX REPLACE ".*application_id = \"([^\"]+)\".*" "\\1" APPLICATION_ID "${APPLICATION_ID_LINE}")

if(TARGET zephlora AND TARGET zephlora-bridge)
  install(TARGETS zephlora RUNTIME DESTINATION bin)
  install(TARGETS zephlora-bridge LIBRARY DESTINATION lib/zephlora)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/favicon.svg
          DESTINATION share/icons/hicolor/scalable/apps RENAME ${APPLICATION_ID}.svg)
  # The entry names the installed executable by its full path, so it starts without the prefix in PATH;
  # the prefix is known only when installing.
  install(CODE "
    set(APPLICATION_ID ${APPLICATION_ID})
    set(WM_CLASS Zephlora)
    set(EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/bin/zephlora\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${APPLICATION_ID}.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/assets/zephlora.desktop.in\" \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  ")
endif()
