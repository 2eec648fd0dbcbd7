#pragma once
// The card step of the installation: every archive entry that shows a card is written into the card-art
// folder under the card's key, the largest entry of each card winning.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "art_archive/zip_archive.h"
#include "artwork/art_file_writer.h"
#include "artwork/art_game_data.h"
#include "artwork/card_name_table.h"
#include "base/result.h"

namespace zephlora {

/// Card key -> uncompressed size of the entry written for it in this run.
using CardSizeRecord = std::unordered_map<std::string, std::uint64_t>;

/// The most bytes of card pictures one installation writes: what the entries chosen for the cards declare
/// together, checked from the archive's directory before anything is written (and again as they are
/// written, should an entry hold more than it declares). The published archive installs about 300 MB (786
/// cards of about 0.4 MB); this is more than three times that, room for a richer edition, while an archive
/// of well-compressed entries, which could otherwise write 32 MiB for every card, is refused before it
/// costs anything. The portraits add at most 53 small pictures of 138 x 138 pixels (under 4 MiB in all).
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

/// The most bytes the card step inflates for entries it then leaves out (not pictures past their first
/// bytes, checksums that fail at the end, data past the declared size); once they reach it, no further
/// entry is read and the cards still unread are left out. The published archive leaves nothing out; this
/// is 160 of its cards, while an archive of a few kilobytes, whose every card inflates to 32 MiB only to
/// fail at its end, would otherwise cost a gigabyte of inflating at every start it fails.
inline constexpr std::uint64_t card_left_out_inflate_limit = 64ull * 1024 * 1024;

/// Parses the card-name table of the game data and runs the step with it. Only the entry that wins for each
/// card (the largest, the first of equal ones) is read and written, through `files`. Fails before anything
/// is written when the winners declare more than `write_limit` bytes together (a larger card left out
/// counts nothing). An entry that declares more than `card_picture_size_limit` bytes, that cannot be read
/// (a method the reader lacks, a password, a checksum, more data than it declares), or whose bytes are not
/// a still PNG or JPEG of at most `card_picture_pixel_limit` pixels and `picture_scan_limit` scans, is left
/// out with one line to `left_out` naming it, and the card's next entry that stands without it is taken
/// instead. Each card's pictures are read whole and checked before they are written (its header from the
/// entry's first bytes, before the rest is inflated), so nothing is written for a card left out, and the
/// step fails only on the archive's directory or on a write.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, ArtFileWriter& files, const ArtGameData& game_data,
                                             const LeftOutNote& left_out,
                                             std::uint64_t write_limit = card_picture_write_limit);

/// The step with a table already parsed and its name index built.
Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, ArtFileWriter& files, const CardNameTable& table,
                                             const CardNameIndex& index, const ArtGameData& game_data,
                                             const LeftOutNote& left_out,
                                             std::uint64_t write_limit = card_picture_write_limit);

}  // namespace zephlora
