#include "artwork/portraits.h"

#include <nlohmann/json.hpp>

#include "artwork/art_archive.h"
#include "artwork/embedded_table.h"
#include "artwork/portrait_image.h"
#include "artwork/portrait_square.h"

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

Status make_portrait(ZipEntry& entry, std::pair<double, double> face, const std::filesystem::path& target) {
  auto bytes = entry.read_whole();
  if (!bytes) return bytes.failure();
  auto picture = decode_picture(*bytes);
  if (!picture) return picture.failure();
  bytes->clear();
  bytes->shrink_to_fit();

  const PictureView source = picture->view();
  const PortraitSquare square = portrait_square(source.width, source.height, face.first, face.second);
  const Picture portrait = resize_square(crop_square(source, square).view(), portrait_side);
  return save_png(portrait.view(), target);
}

}  // namespace

Status crop_portraits(ZipArchive& archive, const std::filesystem::path& card_folder, const ArtGameData& game_data) {
  auto table = parse_portrait_centre_table(game_data.portraits_json);
  if (!table) return table.failure();
  return crop_portraits(archive, card_folder, *table, game_data);
}

Status crop_portraits(ZipArchive& archive, const std::filesystem::path& card_folder, const PortraitCentreTable& table,
                      const ArtGameData& game_data) {
  for (const auto& [id, face] : table) {
    auto entry = archive.find_entry(portrait_entry_name(id, game_data));
    if (!entry) continue;
    auto made = make_portrait(*entry, face, card_folder / ("portrait_" + id + ".png"));
    if (!made) return made;
  }
  return success();
}

}  // namespace zephlora
