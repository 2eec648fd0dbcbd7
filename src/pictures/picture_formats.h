#pragma once
// The picture formats the program reads, in one table: how a format's content is recognised, how it is
// decoded and its header read, and how its files are named and served. Every place that tells pictures
// apart reads this table; a new format is a new row here.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/result.h"
#include "pictures/picture.h"

namespace zephlora {

struct PictureFormat {
  std::string_view name;  // "PNG", "JPEG"
  /// Whether the bytes begin with the format's signature.
  bool (*signed_by)(std::span<const std::uint8_t> bytes);
  /// Decodes into the picture's own channel layout, or fails with the decoder's text (without the
  /// "Format error" prefix).
  Result<Picture> (*decode)(std::span<const std::uint8_t> bytes);
  /// The size the header declares, read without decoding a pixel; none when the header cannot be read.
  std::optional<PictureSize> (*declared_size)(std::span<const std::uint8_t> bytes);
  /// How many times the decoder goes over the picture: its scans (1 for a format of one scan).
  std::uint64_t (*scan_count)(std::span<const std::uint8_t> bytes);
  /// The extensions of its files, lower case and without the ".".
  std::span<const std::string_view> extensions;
  /// The Content-Type it is served with.
  std::string_view content_type;
};

/// Every format the program reads.
std::span<const PictureFormat> picture_formats();

/// The format whose signature the bytes begin with; none for any other bytes.
const PictureFormat* picture_format_of_content(std::span<const std::uint8_t> bytes);

/// The format of a file extension (without the "."), letters A-Z compared without case; none for any other.
const PictureFormat* picture_format_of_extension(std::string_view extension);

}  // namespace zephlora
