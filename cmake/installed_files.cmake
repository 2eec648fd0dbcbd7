# What an installation puts under its prefix, named once for cmake/install.cmake and cmake/uninstall.cmake:
# the program, its bridge extension in a folder of its own, the desktop entry and the icon, both named by
# the application identifier.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../src/base/application_id.h APPLICATION_ID_LINE REGEX "application_id = \"")
string(REGEX REPLACE ".*application_id = \"([^\"]+)\".*" "\\1" APPLICATION_ID "${APPLICATION_ID_LINE}")
set(INSTALLED_PROGRAM_DIR bin)
set(INSTALLED_BRIDGE_DIR lib/zephlora)
set(INSTALLED_ENTRY_DIR share/applications)
set(INSTALLED_ICON_DIR share/icons/hicolor/scalable/apps)
set(INSTALLED_FILES
    ${INSTALLED_PROGRAM_DIR}/zephlora
    ${INSTALLED_BRIDGE_DIR}/zephlora-bridge.so
    ${INSTALLED_ENTRY_DIR}/${APPLICATION_ID}.desktop
    ${INSTALLED_ICON_DIR}/${APPLICATION_ID}.svg)
# Folders that hold only zephlora's files, removed with them when left empty.
set(INSTALLED_OWN_DIRS ${INSTALLED_BRIDGE_DIR})
