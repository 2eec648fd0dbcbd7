#pragma once
// The card step of the installation: every archive entry that shows a card is written into the card-art
// folder under the card's key, the largest entry of each card winning.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "artwork/art_game_data.h"
#include "artwork/card_name_table.h"
#include "artwork/zip_archive.h"
#include "main/result.h"

namespace zephlora {

/// Card key -> uncompressed size of the entry last written for it in this run.
using CardSizeRecord = std::unordered_map<std::string, std::uint64_t>;

/// Parses the card-name table of the game data and runs the step with it.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const ArtGameData& game_data);

/// The step with a table already parsed and its name index built.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const CardNameTable& table, const CardNameIndex& index,
                                             const ArtGameData& game_data);

}  // namespace zephlora
