#pragma once
// The portrait step of the installation: each known portrait's picture is taken from the archive, a square
// around the face is cut out and saved as a 138 x 138 PNG "portrait_<id>.png" in the card-art folder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art_archive/zip_archive.h"
#include "artwork/art_file_writer.h"
#include "artwork/art_game_data.h"
#include "base/result.h"

namespace zephlora {

/// The most bytes a portrait's entry may declare: a portrait at the pixel limit below as a PNG of 16-bit
/// samples takes a little more than half of it. The entry is read whole into memory before it is decoded.
inline constexpr std::uint64_t portrait_entry_size_limit = 32ull * 1024 * 1024;

/// The most pixels a portrait's source may declare. The published portraits are 780 x 960; this is twice
/// that in each direction, room for a sharper edition. Only a square of it is kept, at 138 x 138 pixels, so
/// more pixels only cost decoding: an 8192 x 8192 source took seconds of CPU time and hundreds of MiB.
inline constexpr std::uint64_t portrait_pixel_limit = 1560ull * 1920;

/// The decoding work all the portraits of one installation may take together, in pixels counted once for
/// each scan of the picture (a PNG has one). The 53 published portraits need about 40 million; this is
/// more than three times that, while an archive of crafted portraits (each at the limits, 53 of them)
/// costs seconds instead of minutes. A portrait that would go past it is left out.
inline constexpr std::uint64_t portrait_decode_work_limit = 128ull * 1024 * 1024;

/// The most portraits decoded at once, each on a thread of its own: decoding the published portraits (16-bit
/// interlaced PNGs) one at a time takes most of an installation's time. Each holds its entry and its
/// decoded picture while it is made, so memory stays a few of the limits above.
inline constexpr unsigned portrait_decode_threads = 4;

/// Portrait id -> face point (x, y) on the 78 x 96 grid.
using PortraitCentreTable = std::map<std::string, std::pair<double, double>>;

Result<PortraitCentreTable> parse_portrait_centre_table(std::string_view json_text);

/// The archive entry of a portrait id: a fixed one from the game data, else the usual tarot entry.
std::string portrait_entry_name(std::string_view portrait_id, const ArtGameData& game_data);

/// A portrait made and not yet written: its file name and its PNG bytes.
struct PortraitFile {
  std::string name;
  std::vector<std::uint8_t> png;
};

/// Makes every portrait whose entry the archive holds, in memory; a missing entry is skipped. A portrait
/// whose entry passes `portrait_entry_size_limit`, whose picture is not a PNG or JPEG of at most
/// `portrait_pixel_limit` pixels and `picture_scan_limit` scans (nor an animated PNG), or whose decoding
/// would take the installation's portraits past `portrait_decode_work_limit`, is left out with one line to
/// `left_out` naming its entry before it is decoded; so is one whose entry cannot be read or whose picture
/// does not decode. Nothing here fails the run but the portrait table. The pictures are decoded on up to
/// `portrait_decode_threads` threads at once.
Result<std::vector<PortraitFile>> make_portraits(ZipArchive& archive, const ArtGameData& game_data,
                                                 const LeftOutNote& left_out);

/// The same with the portrait table already parsed.
std::vector<PortraitFile> make_portraits(ZipArchive& archive, const PortraitCentreTable& table,
                                         const ArtGameData& game_data, const LeftOutNote& left_out);

/// Writes the portraits made through `files`; fails with the file system's text.
Status write_portraits(const std::vector<PortraitFile>& portraits, ArtFileWriter& files);

/// Makes the portraits and writes them.
Status crop_portraits(ZipArchive& archive, ArtFileWriter& files, const ArtGameData& game_data,
                      const LeftOutNote& left_out);

/// The same with the portrait table already parsed.
Status crop_portraits(ZipArchive& archive, ArtFileWriter& files, const PortraitCentreTable& table,
                      const ArtGameData& game_data, const LeftOutNote& left_out);

}  // namespace zephlora
