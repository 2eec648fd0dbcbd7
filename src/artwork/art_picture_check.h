#pragma once
// What the installation learns of a picture before it keeps it: its format, size and number of scans, read
// from its header and markers without decoding a pixel.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art_archive/zip_archive.h"
#include "pictures/jpeg_codec.h"

namespace zephlora {

/// The most scans a card or portrait JPEG may have. Every scan makes the viewer go over the picture again
/// (the web view decodes a progressive picture anew for each scan that arrives), and a scan can hold next to
/// nothing: a 50 KB card of 2,000 scans kept the web process at a full core for minutes. libjpeg's own
/// progression has 10 scans (6 for grey), other encoders' about as many, a plain picture one per component
/// at most. A scan covers each of its components once, so a portrait within this many scans also stays
/// within the passes the host's decoder allows, and is never refused halfway through its decoding.
inline constexpr std::uint64_t picture_scan_limit = jpeg_scan_pass_limit;

/// A PNG or JPEG as its header declares it; `scans` is 1 for a PNG.
struct PictureShape {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t scans = 1;
  /// A PNG with an animation control before its image data (PictureSize::animated).
  bool animated = false;

  std::uint64_t pixels() const { return std::uint64_t{width} * height; }
};

/// The shape of a PNG or JPEG whose header the decoders can read; none for anything else, which the web
/// view would size by decoders of its own and which the installation therefore never keeps.
std::optional<PictureShape> picture_shape(std::span<const std::uint8_t> bytes);

/// Why a picture is not kept, or none: bytes that are not a PNG or JPEG of a readable size, more pixels
/// than `pixel_limit` (the text says what may have them: "a card picture"), more scans than the limit, an
/// animated PNG. An animation is refused rather than counted frame by frame: the web view plays it again
/// and again for as long as the card is shown, so no count of its frames bounds what showing it costs,
/// and a card or portrait is one still picture.
std::optional<std::string> picture_refusal(const std::optional<PictureShape>& shape, std::uint64_t pixel_limit,
                                           std::string_view kind);

/// Reads an archive entry into `bytes` as a picture to keep: its start first, until the picture's header
/// can be read (a PNG's chunks before its image data may be long), and the rest only when that header
/// passes `picture_refusal`; then the whole again (the scans of a JPEG are counted over all of it). Fails
/// with why the picture is not kept, "it cannot be read: " and the reader's text when the entry does not
/// read (a method the reader lacks, a checksum, more bytes than it declares). Bytes that do not begin like
/// a picture cost one start's read.
Status read_checked_picture(ZipEntry& entry, std::vector<std::uint8_t>& bytes, std::uint64_t pixel_limit,
                            std::string_view kind);

}  // namespace zephlora
