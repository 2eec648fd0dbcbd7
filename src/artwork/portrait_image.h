#pragma once
// The picture work of a portrait: decode a picture from memory, cut out a square, shrink or enlarge it to
// the portrait size and save it as PNG, keeping the channel layout of the decoded source.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "artwork/portrait_square.h"
#include "main/result.h"

namespace zephlora {

/// The side of every portrait picture, in pixels.
inline constexpr std::uint32_t portrait_side = 138;

/// 8-bit pixels, rows without padding; 1 (grey), 2 (grey, alpha), 3 (RGB) or 4 (RGBA) channels.
struct PictureView {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t channels = 0;
  const std::uint8_t* pixels = nullptr;
};

/// A picture that owns its pixels.
struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t channels = 0;
  std::vector<std::uint8_t> pixels;

  PictureView view() const { return {width, height, channels, pixels.data()}; }
};

/// A picture as the decoder made it; its pixels are the decoder's own memory.
class DecodedPicture {
 public:
  PictureView view() const { return view_; }

 private:
  friend Result<DecodedPicture> decode_picture(std::span<const std::uint8_t> bytes);
  struct Release {
    void operator()(std::uint8_t* pixels) const;
  };
  PictureView view_;
  std::unique_ptr<std::uint8_t, Release> pixels_;
};

/// Decodes a PNG or JPEG (found from the content, not the name) into its own channel layout.
Result<DecodedPicture> decode_picture(std::span<const std::uint8_t> bytes);

/// The pixels of a square that lies inside the picture.
Picture crop_square(const PictureView& picture, const PortraitSquare& square);

/// Resamples a square picture to side x side: each target pixel averages the source area it covers.
Picture resize_square(const PictureView& square, std::uint32_t side);

/// Encodes the picture as PNG and writes it straight to the path (created or replaced).
Status save_png(const PictureView& picture, const std::filesystem::path& path);

}  // namespace zephlora
