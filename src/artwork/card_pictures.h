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

/// The most bytes of card pictures one installation writes, a picture that replaces an earlier one
/// included: about 5 MiB for each of the 786 cards, where card art runs to a few megabytes a picture
/// and an archive of it cannot hold much more than it unpacks to. Without it an archive of well-compressed
/// entries could write up to 256 MiB (the entry limit) for every card, about 196 GiB.
inline constexpr std::uint64_t card_picture_write_limit = 4ull * 1024 * 1024 * 1024;

/// Parses the card-name table of the game data and runs the step with it. Fails, before the entry is
/// read, when writing an entry would bring the pictures written in this step past `write_limit`.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const ArtGameData& game_data,
                                             std::uint64_t write_limit = card_picture_write_limit);

/// The step with a table already parsed and its name index built.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const CardNameTable& table, const CardNameIndex& index,
                                             const ArtGameData& game_data,
                                             std::uint64_t write_limit = card_picture_write_limit);

}  // namespace zephlora
