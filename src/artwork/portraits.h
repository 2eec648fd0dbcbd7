#pragma once
// The portrait step of the installation: each known portrait's picture is taken from the archive, a square
// around the face is cut out and saved as a 138 x 138 PNG "portrait_<id>.png" in the card-art folder.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "artwork/art_game_data.h"
#include "artwork/zip_archive.h"
#include "base/result.h"

namespace zephlora {

/// Portrait id -> face point (x, y) on the 78 x 96 grid.
using PortraitCentreTable = std::map<std::string, std::pair<double, double>>;

Result<PortraitCentreTable> parse_portrait_centre_table(std::string_view json_text);

/// The archive entry of a portrait id: a fixed one from the game data, else the usual tarot entry.
std::string portrait_entry_name(std::string_view portrait_id, const ArtGameData& game_data);

/// Writes every portrait whose entry the archive holds; a missing entry is skipped.
Status crop_portraits(ZipArchive& archive, const std::filesystem::path& card_folder, const ArtGameData& game_data);

/// The same with the portrait table already parsed.
Status crop_portraits(ZipArchive& archive, const std::filesystem::path& card_folder, const PortraitCentreTable& table,
                      const ArtGameData& game_data);

}  // namespace zephlora
