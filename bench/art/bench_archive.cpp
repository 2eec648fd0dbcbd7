/*
 * Builds a zip of made-up card pictures and portraits for timing. Each picture starts as pixels
 * computed from a seed, is encoded in memory as PNG or JPEG, and goes to a writer that holds the
 * bytes until the archive is closed. The seed rises by one per card and then per portrait, so the
 * same tables give the same pixels on every run.
 */
#include "bench_archive.h"

#include <png.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "artwork/art_game_data.h"
#include "artwork/portraits.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace zephlora::bench {

namespace {

/// Painting-like pixels: smooth colour fields with fine grain, which PNG and JPEG compress about as much
/// as they compress card art.
std::vector<std::uint8_t> painting(int width, int height, int channels, std::uint32_t seed) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
  std::uint32_t noise = seed * 2654435761u + 1;
  const double phase = seed % 97;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        noise = noise * 1664525u + 1013904223u;
        double field =
            128 + 90 * std::sin((x + phase * 3) / (37.0 + channel * 11)) * std::cos((y - phase) / (53.0 - channel * 7));
        // The top byte is used because the low bits of such a generator repeat after short runs.
        // Grain lies from -12 to 11 and the field from 38 to 218, so colour values stay within 26
        // to 229.
        int grain = static_cast<int>((noise >> 24) % 24) - 12;
        // The fourth channel is alpha: at width 780, columns 79 to 701 are opaque and the margins
        // fully transparent.
        int value = channel == 3 ? (x > width / 10 && x < width * 9 / 10 ? 255 : 0) : static_cast<int>(field) + grain;
        pixels[(static_cast<std::size_t>(y) * width + x) * channels + channel] =
            static_cast<std::uint8_t>(std::clamp(value, 0, 255));
      }
    }
  }
  return pixels;
}

// The encoder may hand over its output in several pieces, so each call appends to the string
// passed as context.
void append(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::string png(int width, int height, int channels, std::uint32_t seed) {
  std::string bytes;
  auto pixels = painting(width, height, channels, seed);
  stbi_write_png_to_func(append, &bytes, width, height, channels, pixels.data(), width * channels);
  return bytes;
}

void append_png(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

/// A portrait as the published archive has them: 16-bit samples, Adam7 interlacing, the painting's 8-bit
/// values widened with grain in their low bytes.
std::string png16_interlaced(int width, int height, int channels, std::uint32_t seed) {
  const auto pixels = painting(width, height, channels, seed);
  std::vector<std::uint8_t> wide(pixels.size() * 2);
  std::uint32_t noise = seed * 40503u + 7;
  for (std::size_t at = 0; at < pixels.size(); ++at) {
    noise = noise * 1664525u + 1013904223u;
    // PNG stores 16-bit samples high byte first: a value of 200 with a low byte of 17 becomes 200
    // * 256 + 17 = 51217.
    wide[2 * at] = pixels[at];
    wide[2 * at + 1] = static_cast<std::uint8_t>(noise >> 24);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) rows[y] = wide.data() + static_cast<std::size_t>(y) * width * channels * 2;
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this setjmp with a nonzero value. The null tests
  // come first because png_jmpbuf needs a valid struct.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png)) != 0) throw std::runtime_error("png writer");
  png_set_write_fn(png, &bytes, append_png, nullptr);
  png_set_IHDR(png, info, width, height, 16, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Goes over the rows once for each interlace pass, so all of them must be in memory.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string jpeg(int width, int height, std::uint32_t seed) {
  std::string bytes;
  auto pixels = painting(width, height, 3, seed);
  stbi_write_jpg_to_func(append, &bytes, width, height, 3, pixels.data(), 92);
  return bytes;
}

// libzip reads the buffers while closing and keeps no copy, so contents_ must hold every entry
// until then. A deque leaves its elements in place as it grows; a vector could move the strings,
// and the bytes of short ones with them.
class ArchiveWriter {
 public:
  explicit ArchiveWriter(const std::filesystem::path& path) {
    int error = 0;
    archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive_ == nullptr) throw std::runtime_error("cannot create " + path.string());
  }
  void add(const std::string& name, std::string bytes) {
    contents_.push_back(std::move(bytes));
    const std::string& kept = contents_.back();
    zip_source_t* source = zip_source_buffer(archive_, kept.data(), kept.size(), 0);
    // Without an overwrite flag, a name already in the archive makes this fail.
    if (zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error(zip_strerror(archive_));
  }
  void close() {
    if (zip_close(archive_) != 0) throw std::runtime_error(zip_strerror(archive_));
  }

 private:
  zip_t* archive_;
  std::deque<std::string> contents_;
};

}  // namespace

void write_bench_archive(const std::filesystem::path& path) {
  const ArtGameData data = embedded_art_game_data();
  const auto table = nlohmann::json::parse(data.card_names_json);
  ArchiveWriter archive(path);
  archive.add("kestrava_commons_re/README.txt", std::string(2000, 'r'));

  std::uint32_t seed = 1;
  int written = 0;
  for (const auto& [key, names] : table.items()) {
    // Characters 0-1 and 3-4 of the key name the folders: a key starting 12x34 goes to 12/34/.
    const std::string folder = "kestrava_commons_re/" + key.substr(0, 2) + "/" + key.substr(3, 2) + "/";
    // Seed 120 takes all three extras of this loop: a JPEG since 3 divides it, a second copy since
    // 40 does, and a __MACOSX entry since 60 does.
    if (seed % 3 == 0) {
      archive.add(folder + key + ".jpg", jpeg(480, 670, seed));
    } else {
      archive.add(folder + key + ".png", png(480, 670, 3, seed));
    }
    if (seed % 40 == 0) {  // a few smaller second copies, named by the card's English name
      const std::string english = names[2].get<std::string>();
      archive.add("kestrava_commons_re/extras/" + (english.empty() ? key : english) + ".png", png(240, 335, 3, seed));
    }
    if (seed % 60 == 0) archive.add("__MACOSX/kestrava_commons_re/" + key + ".png", std::string(4096, '\0'));
    ++seed;
    if (++written % 100 == 0) std::cerr << "  " << written << " cards\n";
  }

  auto portraits = parse_portrait_centre_table(data.portraits_json);
  for (const auto& [id, face] : *portraits) {
    // The seed carries on from the cards, so no portrait shares one with a card or another
    // portrait.
    archive.add(portrait_entry_name(id, data), png16_interlaced(780, 960, 4, seed++));
  }
  std::cerr << "  compressing\n";
  archive.close();
}

}  // namespace zephlora::bench
