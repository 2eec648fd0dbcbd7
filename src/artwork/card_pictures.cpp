#include "artwork/card_pictures.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "artwork/art_file.h"
#include "artwork/art_picture_check.h"
#include "artwork/card_name_table.h"
#include "artwork/unicode_case.h"
#include "base/error_text.h"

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

/// An entry chosen to become a card picture.
struct ChosenEntry {
  std::uint64_t position = 0;
  std::string name;
  std::uint64_t declared_size = 0;
  std::string key;
  std::string target;  // the file it becomes: the key and the entry's extension
};

/// The entries of one card that win in the archive's order: each strictly larger than every earlier one.
/// A win replaces the picture of its own extension only, so the card keeps the last winner of each
/// extension; the one with the largest size is the card's picture.
struct CardWinners {
  std::uint64_t largest = 0;
  std::map<std::string, ChosenEntry> by_target;
};

/// Which entries become card pictures, read from the directory alone; in the archive's order. Only the
/// entries whose pictures stay when the archive is gone through in order are chosen, so none is written
/// only to be replaced.
Result<std::vector<ChosenEntry>> choose_entries(ZipArchive& archive, const CardNameTable& table,
                                                const CardNameIndex& index, const ArtGameData& game_data) {
  std::unordered_map<std::string, CardWinners> by_key;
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

    CardWinners& winners = by_key[key];
    if (info->declared_size <= winners.largest) continue;  // an empty entry never wins
    winners.largest = info->declared_size;
    std::string target = key + "." + std::string(file_name_extension(file_name));
    winners.by_target[target] = {position, name, info->declared_size, key, target};
  }
  std::vector<ChosenEntry> chosen;
  for (auto& [key, winners] : by_key) {
    for (auto& [target, entry] : winners.by_target) chosen.push_back(std::move(entry));
  }
  std::ranges::sort(chosen, {}, &ChosenEntry::position);
  return chosen;
}

std::string left_out_line(const std::string& entry_name, const std::string& reason) {
  return "Card picture at archive entry " + quoted_text(entry_name) + " left out: " + reason;
}

std::string size_refusal(std::uint64_t declared_size) {
  return "it declares " + std::to_string(declared_size) + " bytes, more than the " +
         std::to_string(card_picture_size_limit) + " bytes that a card picture may have";
}

Failure write_limit_failure(std::uint64_t declared_total, std::uint64_t write_limit) {
  return Failure{"Card pictures in the archive declare " + std::to_string(declared_total) + " bytes, more than the " +
                 std::to_string(write_limit) + " bytes that one installation may write"};
}

/// The bytes the chosen entries declare together, those too large to be kept left aside.
std::uint64_t declared_total(const std::vector<ChosenEntry>& chosen) {
  std::uint64_t total = 0;
  for (const ChosenEntry& entry : chosen) {
    if (entry.declared_size <= card_picture_size_limit) total += entry.declared_size;
  }
  return total;
}

}  // namespace

Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, ArtFileWriter& files, const ArtGameData& game_data,
                                             const LeftOutNote& left_out, std::uint64_t write_limit) {
  auto table = parse_card_name_table(game_data.card_names_json);
  if (!table) return table.failure();
  return extract_card_pictures(archive, files, *table, build_card_name_index(*table), game_data, left_out, write_limit);
}

Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, ArtFileWriter& files, const CardNameTable& table,
                                             const CardNameIndex& index, const ArtGameData& game_data,
                                             const LeftOutNote& left_out, std::uint64_t write_limit) {
  auto chosen = choose_entries(archive, table, index, game_data);
  if (!chosen) return chosen.failure();
  if (const std::uint64_t total = declared_total(*chosen); total > write_limit)
    return write_limit_failure(total, write_limit);

  CardSizeRecord sizes;
  const std::uint64_t written_before = files.bytes_written();
  for (const ChosenEntry& chosen_entry : *chosen) {
    if (chosen_entry.declared_size > card_picture_size_limit) {
      left_out(left_out_line(chosen_entry.name, size_refusal(chosen_entry.declared_size)));
      continue;
    }
    auto entry = archive.open_entry(chosen_entry.position);
    if (!entry) return entry.failure();
    // The read refuses data past the declared size, so the entries write no more than they declared.
    auto bytes = entry->read_whole();
    if (!bytes) return bytes.failure();
    if (files.bytes_written() - written_before + bytes->size() > write_limit)
      return write_limit_failure(files.bytes_written() - written_before + bytes->size(), write_limit);
    if (auto refusal = picture_refusal(picture_shape(*bytes), card_picture_pixel_limit, "a card picture")) {
      left_out(left_out_line(chosen_entry.name, *refusal));
      continue;
    }
    if (auto written = files.write(chosen_entry.target, *bytes); !written) return written.failure();
    std::uint64_t& recorded = sizes[chosen_entry.key];
    recorded = std::max(recorded, chosen_entry.declared_size);
  }
  return sizes;
}

}  // namespace zephlora
