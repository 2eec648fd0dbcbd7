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
#include "base/result.h"

namespace zephlora {

/// Card key -> uncompressed size of the entry last written for it in this run.
using CardSizeRecord = std::unordered_map<std::string, std::uint64_t>;

/// The most bytes of card pictures one installation writes, a picture that replaces an earlier one
/// included. The published archive installs about 300 MB (786 cards of about 0.4 MB); this is more than
/// three times that, room for a richer edition, while an archive of well-compressed entries, which
/// could otherwise write up to 256 MiB (the entry limit) for every card, costs no more than 1 GiB at any
/// start. The portraits add at most 53 small pictures of 138 x 138 pixels (under 4 MiB in all).
inline constexpr std::uint64_t card_picture_write_limit = 1024ull * 1024 * 1024;

/// The most bytes one card picture may hold: 80 times the published archive's average card (about 0.4 MB),
/// and room for a picture at the pixel limit below stored without any compression (4 bytes a pixel).
inline constexpr std::uint64_t card_picture_size_limit = 32ull * 1024 * 1024;

/// The most pixels one card picture may declare. Card art is some hundreds of pixels wide (the published
/// cards are about 480 x 670); this is 26 times that, 2400 x 3350 in a card's proportions, more than any
/// screen shows a card at. The page decodes every card it shows in full, at 4 bytes a pixel, so a card
/// costs it at most 32 MiB; a picture of a few hundred kilobytes can otherwise declare 64 megapixels of
/// 16-bit samples, and a dozen of them took the page's web process to 2.7 GiB.
inline constexpr std::uint64_t card_picture_pixel_limit = 8ull * 1024 * 1024;

/// Parses the card-name table of the game data and runs the step with it. Fails, before the entry is
/// read, when its declared size passes `card_picture_size_limit` or writing it would bring the pictures
/// written in this step past `write_limit`; and, before it is written, when it is a PNG or JPEG whose
/// header declares more than `card_picture_pixel_limit` pixels. Bytes of any other format are written as
/// they are, within the two byte limits.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const ArtGameData& game_data,
                                             std::uint64_t write_limit = card_picture_write_limit);

/// The step with a table already parsed and its name index built.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const CardNameTable& table, const CardNameIndex& index,
                                             const ArtGameData& game_data,
                                             std::uint64_t write_limit = card_picture_write_limit);

}  // namespace zephlora
