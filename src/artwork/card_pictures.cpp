#include "artwork/card_pictures.h"

#include <algorithm>

#include "artwork/art_file.h"
#include "artwork/card_name_table.h"
#include "artwork/unicode_case.h"
#include "base/error_text.h"
#include "files/write_atomic.h"
#include "pictures/picture_header.h"

namespace zephlora {

namespace {

bool is_separator(char character) { return character == '/' || character == '\\'; }

std::string_view first_component(std::string_view name) {
  auto end = std::ranges::find_if(name, is_separator);
  return name.substr(0, static_cast<std::size_t>(end - name.begin()));
}

std::string_view last_component(std::string_view name) {
  auto start = std::find_if(name.rbegin(), name.rend(), is_separator);
  return name.substr(name.size() - static_cast<std::size_t>(start - name.rbegin()));
}

/// The card an entry's file stem names: a card name the index holds unambiguously, else the stem itself
/// with "_" for every "." and "-"; the alias source is filed under its target.
std::string key_for_stem(const std::string& stem, const CardNameIndex& index, const ArtGameData& game_data) {
  std::string key;
  if (auto found = index.find(stem); found != index.end() && found->second) {
    key = *found->second;
  } else {
    key = stem;
    std::ranges::replace(key, '.', '_');
    std::ranges::replace(key, '-', '_');
  }
  if (key == game_data.alias_source) key = game_data.alias_target;
  return key;
}

Failure write_limit_failure(std::uint64_t write_limit, const std::string& entry_name) {
  return Failure{"Card pictures exceed the " + std::to_string(write_limit) +
                 " bytes that one installation may write, at archive entry " + quoted_text(entry_name)};
}

Failure size_limit_failure(const std::string& entry_name, std::uint64_t declared_size) {
  return Failure{"Card picture at archive entry " + quoted_text(entry_name) + " declares " +
                 std::to_string(declared_size) + " bytes, more than the " + std::to_string(card_picture_size_limit) +
                 " bytes that a card picture may have"};
}

/// Fails for a PNG or JPEG whose header declares more pixels than a card picture may have.
Status check_declared_pixels(const std::string& entry_name, std::span<const std::uint8_t> bytes) {
  const auto size = declared_picture_size(bytes);
  if (!size || std::uint64_t{size->width} * size->height <= card_picture_pixel_limit) return success();
  return Failure{"Card picture at archive entry " + quoted_text(entry_name) + " declares " +
                 std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels, more than the " +
                 std::to_string(card_picture_pixel_limit) + " pixels that a card picture may have"};
}

}  // namespace

Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const ArtGameData& game_data, std::uint64_t write_limit) {
  auto table = parse_card_name_table(game_data.card_names_json);
  if (!table) return table.failure();
  return extract_card_pictures(archive, card_folder, *table, build_card_name_index(*table), game_data, write_limit);
}

Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, const std::filesystem::path& card_folder,
                                             const CardNameTable& table, const CardNameIndex& index,
                                             const ArtGameData& game_data, std::uint64_t write_limit) {
  CardSizeRecord sizes;
  std::uint64_t written_total = 0;
  const std::uint64_t count = archive.entry_count();
  for (std::uint64_t position = 0; position < count; ++position) {
    // Chosen by what the directory says; only an entry that becomes a card picture is opened, so one that
    // cannot be (an encrypted "readme.txt", say) is never touched.
    auto info = archive.entry_info(position);
    if (!info) return info.failure();
    const std::string& name = info->name;

    std::string_view file_name = last_component(name);
    if (!is_art_file(file_name)) continue;
    if (first_component(name) == "__MACOSX") continue;

    std::string key = key_for_stem(unicode_lower_case(file_name_stem(file_name)), index, game_data);
    if (!table.contains(key)) continue;

    auto recorded = sizes.find(key);
    if (info->declared_size <= (recorded == sizes.end() ? 0 : recorded->second)) continue;
    sizes[key] = info->declared_size;
    // The entry's read refuses data past its declared size, so this is what it writes.
    if (info->declared_size > card_picture_size_limit) return size_limit_failure(name, info->declared_size);
    if (info->declared_size > write_limit - written_total) return write_limit_failure(write_limit, name);
    written_total += info->declared_size;

    auto entry = archive.open_entry(position);
    if (!entry) return entry.failure();
    auto bytes = entry->read_whole();
    if (!bytes) return bytes.failure();
    if (auto pixels = check_declared_pixels(name, *bytes); !pixels) return pixels.failure();
    std::string target = key + "." + std::string(file_name_extension(file_name));
    if (auto written = write_atomic(card_folder / target, *bytes); !written) return written.failure();
  }
  return sizes;
}

}  // namespace zephlora
