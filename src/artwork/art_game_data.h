#pragma once
// The game data the installer reads, gathered so a test can hand in tables of its own.
#include <span>
#include <string_view>

#include "artwork/game_data.h"

namespace zephlora {

struct ArtGameData {
  std::string_view card_names_json;
  std::string_view portraits_json;
  std::string_view alias_source;
  std::string_view alias_target;
  std::span<const PortraitEntry> fixed_portrait_entries;
};

/// The tables carried inside the program.
inline ArtGameData embedded_art_game_data() {
  return {card_names_json(), portraits_json(), card_alias_source(), card_alias_target(), portrait_fixed_entries()};
}

}  // namespace zephlora
