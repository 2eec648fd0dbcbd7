// The installer's card and portrait steps on an archive built from the fuzzer's bytes: entries named from
// the game data (card keys and names, portrait entries) or freely, holding any bytes; or, for input that
// starts like a ZIP file, the bytes as the archive itself. Whatever the archive holds, every file the
// steps write lies directly in the card-art folder and is named by a card key and an art extension, or
// is a portrait of the portrait table, and the card pictures written stay within the step's write limit
// (here a small one that the fuzzer's archives can reach) and, each one, within a card picture's bytes and
// the pixels its header may declare.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "art_archive/zip_archive.h"
#include "artwork/art_file.h"
#include "artwork/art_picture_check.h"
#include "artwork/card_name_table.h"
#include "artwork/card_pictures.h"
#include "artwork/portraits.h"
#include "base/file_name.h"
#include "support/fuzz_support.h"
#include "support/stored_zip.h"

namespace {

using namespace zephlora;
using fuzzing::require;

constexpr std::size_t entry_limit = 64;
constexpr std::uint64_t write_limit = 256 * 1024;

struct GameData {
  ArtGameData tables = embedded_art_game_data();
  CardNameTable cards;
  CardNameIndex index;
  PortraitCentreTable portraits;
  std::vector<std::string> entry_names;  // names the fuzzer picks by number
};

const GameData& game_data() {
  static const GameData data = [] {
    GameData made;
    made.cards = parse_card_name_table(made.tables.card_names_json).value();
    made.index = build_card_name_index(made.cards);
    made.portraits = parse_portrait_centre_table(made.tables.portraits_json).value();
    for (const auto& [key, names] : made.cards) {
      std::string spelled = key;
      std::ranges::transform(spelled, spelled.begin(), [](unsigned char c) { return std::toupper(c); });
      std::ranges::replace(spelled, '_', '-');
      made.entry_names.push_back("cards/" + key + ".png");
      made.entry_names.push_back(spelled + ".JPG");
      made.entry_names.push_back("__MACOSX/" + key + ".png");
      for (const std::string& name : names) {
        if (!name.empty()) made.entry_names.push_back("kestrava_commons_re/" + name + ".jpeg");
      }
    }
    for (const auto& [id, face] : made.portraits) made.entry_names.push_back(portrait_entry_name(id, made.tables));
    std::ranges::sort(made.entry_names);
    return made;
  }();
  return data;
}

std::string archive_from(fuzzing::InputReader& input) {
  std::vector<fuzzing::ZipEntryBytes> entries;
  while (!input.empty() && entries.size() < entry_limit) {
    const std::uint8_t tag = input.byte();
    std::string name = (tag & 1) == 0 ? game_data().entry_names[input.u16() % game_data().entry_names.size()]
                                      : std::string(input.take(tag >> 1));
    entries.push_back({std::move(name), input.take(input.u16())});
  }
  return fuzzing::stored_zip(entries);
}

UniqueFd memory_file(std::string_view bytes) {
  UniqueFd file(::memfd_create("archive", MFD_CLOEXEC));
  require(file.valid(), "a memory file can be made");
  require(::write(file.get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "and filled");
  ::lseek(file.get(), 0, SEEK_SET);
  return file;
}

bool is_portrait_file(const std::string& name) {
  if (!name.starts_with("portrait_") || !name.ends_with(".png")) return false;
  const std::string id = name.substr(9, name.size() - 13);
  return game_data().portraits.contains(id);
}

bool is_card_file(const std::string& name) {
  return is_art_file(name) && game_data().cards.contains(std::string(file_name_stem(name)));
}

void check_written_files(const std::filesystem::path& data_dir, const std::filesystem::path& card_folder,
                         const CardSizeRecord* cards) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data_dir)) {
    if (entry.path() == card_folder) continue;
    require(entry.path().parent_path() == card_folder, "every file lies directly in the card-art folder");
    require(entry.is_regular_file() && !entry.is_symlink(), "and is a regular file");
    const std::string name = entry.path().filename();
    require(is_card_file(name) || is_portrait_file(name), "named by a card key or a portrait id");
  }
  std::uint64_t card_bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(card_folder)) {
    if (!is_card_file(entry.path().filename())) continue;
    card_bytes += entry.file_size();
    require(entry.file_size() <= card_picture_size_limit, "a card picture stays within a card's bytes");
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto shape = picture_shape({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    require(shape.has_value(), "a card picture is a PNG or JPEG whose size can be read");
    require(shape->pixels() <= card_picture_pixel_limit, "a card picture declares no more pixels than a card may have");
    require(shape->scans <= picture_scan_limit, "a card picture has no more scans than a picture may have");
    require(!shape->animated, "a card picture is one still picture");
  }
  require(card_bytes <= write_limit, "the card pictures stay within the write limit");
  if (cards == nullptr) return;
  for (const auto& [key, size] : *cards) {
    require(game_data().cards.contains(key), "every recorded card is a card of the table");
    require(size > 0, "no empty entry is recorded");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::InputReader input({data, size});
  const bool raw = size >= 2 && data[0] == 'P' && data[1] == 'K';
  const std::string bytes = raw ? std::string(input.rest()) : archive_from(input);

  const std::filesystem::path data_dir = fuzzing::scratch_folder();
  fuzzing::empty_folder(data_dir);
  const std::filesystem::path card_folder = data_dir / "commons-cards";
  std::filesystem::create_directory(card_folder);

  auto archive = ZipArchive::open(memory_file(bytes));
  if (!archive) {
    require(!archive.error().empty(), "a refused archive has a text");
    return 0;
  }
  // The tables are parsed once per run, as the installer does; here once for all runs.
  const GameData& tables = game_data();
  const LeftOutNote left_out = [](std::string_view line) {
    require(!line.empty(), "a picture left out is named");
    require(line.size() <= 1024, "in one line of a bounded length");
  };
  ArtFileWriter files(card_folder);
  auto cards = extract_card_pictures(*archive, files, tables.cards, tables.index, tables.tables, left_out, write_limit);
  if (cards) {
    const Status portraits = crop_portraits(*archive, files, tables.portraits, tables.tables, left_out);
    require(portraits.ok() || !portraits.error().empty(), "a failed portrait step has a text");
  } else {
    require(!cards.error().empty(), "a failed card step has a text");
  }
  check_written_files(data_dir, card_folder, cards ? &*cards : nullptr);
  files.keep();
  return 0;
}
