#pragma once
// The game-data tables that the host carries, made at build time from the one source in data/.

#include <span>
#include <string_view>

namespace zephlora {

/// The card-name table as one JSON object: card key -> [Korean name, Japanese name, English name].
std::string_view card_names_json();

/// The portrait face table as one JSON object: portrait id -> [x, y] on a 78 x 96 grid over the picture.
std::string_view portraits_json();

/// The one alias pair of the game data: a picture keyed by the source is filed under the target.
std::string_view card_alias_source();
std::string_view card_alias_target();

/// A portrait whose picture sits at a fixed archive entry of its own (below the archive's top folder).
struct PortraitEntry {
  std::string_view id;
  std::string_view entry;
};

/// The portraits that do not follow the archive's usual tarot entry name.
std::span<const PortraitEntry> portrait_fixed_entries();

}  // namespace zephlora
