# Game-data tables for the host (GAME_DATA_SOURCE, a source of the artwork module), made from the one
# source in data/ (see data/README.md): the card-name table and the portrait table are carried as their
# JSON texts, the alias pair and the fixed portrait entries as constants.
set(GAME_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${GAME_DATA_DIR}/card-names.json ${GAME_DATA_DIR}/portraits.json ${GAME_DATA_DIR}/art-extras.json
  ${CMAKE_SOURCE_DIR}/cmake/game_data.cpp.in)

function(game_data_bytes file variable)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  set(${variable} "${hex}" PARENT_SCOPE)
endfunction()

game_data_bytes(${GAME_DATA_DIR}/card-names.json CARD_NAMES_BYTES)
game_data_bytes(${GAME_DATA_DIR}/portraits.json PORTRAITS_BYTES)

file(READ ${GAME_DATA_DIR}/art-extras.json GAME_DATA_EXTRAS)
string(JSON ALIAS_SOURCE GET "${GAME_DATA_EXTRAS}" aliasSource)
string(JSON ALIAS_TARGET GET "${GAME_DATA_EXTRAS}" aliasTarget)
string(JSON PORTRAIT_ENTRY_COUNT LENGTH "${GAME_DATA_EXTRAS}" portraitEntries)
set(PORTRAIT_ENTRIES "")
math(EXPR last_entry "${PORTRAIT_ENTRY_COUNT} - 1")
foreach(index RANGE ${last_entry})
  string(JSON entry_id MEMBER "${GAME_DATA_EXTRAS}" portraitEntries ${index})
  string(JSON entry_name GET "${GAME_DATA_EXTRAS}" portraitEntries ${entry_id})
  string(APPEND PORTRAIT_ENTRIES "{\"${entry_id}\", \"${entry_name}\"},")
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/game_data.cpp.in ${CMAKE_BINARY_DIR}/generated/game_data.cpp @ONLY)
set(GAME_DATA_SOURCE ${CMAKE_BINARY_DIR}/generated/game_data.cpp)
