#include "artwork/portraits.h"

#include <nlohmann/json.hpp>

#include "art_archive/art_archive.h"
#include "artwork/art_picture_check.h"
#include "artwork/embedded_table.h"
#include "artwork/portrait_image.h"
#include "artwork/portrait_square.h"
#include "base/error_text.h"

namespace zephlora {

Result<PortraitCentreTable> parse_portrait_centre_table(std::string_view json_text) {
  return parse_embedded_table<PortraitCentreTable>(json_text);
}

std::string portrait_entry_name(std::string_view portrait_id, const ArtGameData& game_data) {
  for (const PortraitEntry& fixed : game_data.fixed_portrait_entries) {
    if (fixed.id == portrait_id) return std::string(art_archive_top_folder) + std::string(fixed.entry);
  }
  return portrait_archive_entry(portrait_id);
}

namespace {

std::string left_out_line(const std::string& entry_name, const std::string& reason) {
  return "Portrait at archive entry " + quoted_text(entry_name) + " left out: " + reason;
}

/// Cuts the portrait out of the picture in `bytes` and saves it; the picture has been checked.
Status make_portrait(std::vector<std::uint8_t> bytes, std::pair<double, double> face, ArtFileWriter& files,
                     const std::string& name) {
  auto picture = decode_picture(bytes);
  if (!picture) return picture.failure();
  bytes.clear();
  bytes.shrink_to_fit();

  const PictureView source = picture->view();
  const PortraitSquare square = portrait_square(source.width, source.height, face.first, face.second);
  const Picture portrait = resize_square(crop_square(source, square).view(), portrait_side);
  return save_png(portrait.view(), files, name);
}

}  // namespace

Status crop_portraits(ZipArchive& archive, ArtFileWriter& files, const ArtGameData& game_data,
                      const LeftOutNote& left_out) {
  auto table = parse_portrait_centre_table(game_data.portraits_json);
  if (!table) return table.failure();
  return crop_portraits(archive, files, *table, game_data, left_out);
}

Status crop_portraits(ZipArchive& archive, ArtFileWriter& files, const PortraitCentreTable& table,
                      const ArtGameData& game_data, const LeftOutNote& left_out) {
  std::uint64_t decode_work = 0;
  for (const auto& [id, face] : table) {
    auto entry = archive.find_entry(portrait_entry_name(id, game_data));
    if (!entry) continue;
    if (entry->declared_size() > portrait_entry_size_limit) {
      left_out(left_out_line(entry->name(), "it declares " + std::to_string(entry->declared_size()) +
                                                " bytes, more than the " + std::to_string(portrait_entry_size_limit) +
                                                " bytes that a portrait picture may have"));
      continue;
    }
    auto bytes = entry->read_whole();
    if (!bytes) return bytes.failure();
    const auto shape = picture_shape(*bytes);
    if (auto refusal = picture_refusal(shape, portrait_pixel_limit, "a portrait picture")) {
      left_out(left_out_line(entry->name(), *refusal));
      continue;
    }
    const std::uint64_t work = shape->pixels() * shape->scans;
    if (work > portrait_decode_work_limit - decode_work) {
      left_out(left_out_line(
          entry->name(), "decoding it would take the portraits past the " + std::to_string(portrait_decode_work_limit) +
                             " pixels (counted once for each scan) that one installation may decode"));
      continue;
    }
    decode_work += work;
    auto made = make_portrait(std::move(bytes).value(), face, files, "portrait_" + id + ".png");
    if (!made) return made;
  }
  return success();
}

}  // namespace zephlora
