#include "artwork/card_pictures.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "artwork/art_file.h"
#include "artwork/art_picture_check.h"
#include "artwork/card_name_table.h"
#include "artwork/left_out_line.h"
#include "base/error_text.h"
#include "base/file_name.h"
#include "base/unicode_case.h"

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

/// An entry that names a card, as the directory describes it.
struct CardEntry {
  std::uint64_t position = 0;
  std::string name;
  std::uint64_t declared_size = 0;
  std::string target;  // the file it becomes: the key and the entry's extension
};

/// Every entry that names one card, in the archive's order, empty ones left aside (they never win).
using CardEntries = std::vector<CardEntry>;

/// The card entries of the archive by key, read from the directory alone, and the keys in the order of
/// their first entry. Nothing is opened, so an entry that never becomes a card picture (an encrypted
/// "readme.txt", say) is never touched.
struct ArchiveCards {
  std::unordered_map<std::string, CardEntries> by_key;
  std::vector<std::string> keys;
};

Result<ArchiveCards> list_card_entries(ZipArchive& archive, const CardNameTable& table, const CardNameIndex& index,
                                       const ArtGameData& game_data) {
  ArchiveCards cards;
  const std::uint64_t count = archive.entry_count();
  for (std::uint64_t position = 0; position < count; ++position) {
    ZEPHLORA_TRY_AS(info, archive.entry_info(position));
    const std::string& name = info->name;

    std::string_view file_name = last_component(name);
    if (!is_art_file(file_name)) continue;
    if (first_component(name) == "__MACOSX") continue;

    std::string key = key_for_stem(unicode_lower_case(file_name_stem(file_name)), index, game_data);
    if (!table.contains(key)) continue;
    if (info->declared_size == 0) continue;

    auto [found, added] = cards.by_key.try_emplace(key);
    if (added) cards.keys.push_back(key);
    std::string target = key + "." + std::string(file_name_extension(file_name));
    found->second.push_back({position, name, info->declared_size, std::move(target)});
  }
  return cards;
}

/// The pictures a card gets from its entries, those left out taken as absent: going through them in the
/// archive's order, an entry strictly larger than every earlier one wins and replaces the picture of its
/// own extension only, so the card keeps the last winner of each extension. Indexes into the entries.
std::vector<std::size_t> standing_entries(const CardEntries& entries, const std::vector<bool>& left_out) {
  std::map<std::string_view, std::size_t> by_target;
  std::uint64_t largest = 0;
  for (std::size_t at = 0; at < entries.size(); ++at) {
    if (left_out[at] || entries[at].declared_size <= largest) continue;
    largest = entries[at].declared_size;
    by_target[entries[at].target] = at;
  }
  std::vector<std::size_t> standing;
  for (const auto& [target, at] : by_target) standing.push_back(at);
  std::ranges::sort(standing);
  return standing;
}

/// The bytes the entries that would stand declare together, those too large to be kept left aside.
std::uint64_t declared_total(const ArchiveCards& cards) {
  std::uint64_t total = 0;
  for (const auto& [key, entries] : cards.by_key) {
    for (std::size_t at : standing_entries(entries, std::vector<bool>(entries.size(), false))) {
      if (entries[at].declared_size <= card_picture_size_limit) total += entries[at].declared_size;
    }
  }
  return total;
}

std::string size_refusal(std::uint64_t declared_size) {
  return "it declares " + std::to_string(declared_size) + " bytes, more than the " +
         std::to_string(card_picture_size_limit) + " bytes that a card picture may have";
}

Failure write_limit_failure(std::uint64_t declared_total, std::uint64_t write_limit) {
  return Failure{"Card pictures in the archive declare " + std::to_string(declared_total) + " bytes, more than the " +
                 std::to_string(write_limit) + " bytes that one installation may write"};
}

/// Goes through a card's entries: reads each that would stand, leaving out those that cannot be read or
/// are no card picture, until the card's pictures stand on entries that all passed. Counts the bytes it
/// inflates against the installation's limit; an entry that would take it past the limit is left out.
class CardReader {
 public:
  CardReader(ZipArchive& archive, const LeftOutNote& left_out, std::uint64_t inflate_limit)
      : archive_(archive), left_out_(left_out), inflate_limit_(inflate_limit) {}

  /// The pictures of one card, each with its bytes read whole and checked.
  std::vector<std::pair<const CardEntry*, std::vector<std::uint8_t>>> read_card(const CardEntries& entries) {
    std::vector<bool> left_out(entries.size(), false);
    std::map<std::size_t, std::vector<std::uint8_t>> read;
    for (;;) {
      const std::vector<std::size_t> standing = standing_entries(entries, left_out);
      bool all_read = true;
      for (std::size_t at : standing) {
        if (read.contains(at)) continue;
        all_read = false;
        auto bytes = read_entry(entries[at]);
        if (bytes) {
          read.emplace(at, std::move(bytes).value());
        } else {
          left_out_(left_out_line("Card picture", entries[at].name, bytes.error()));
          left_out[at] = true;
        }
        break;  // what stands may have changed
      }
      if (!all_read) continue;
      std::vector<std::pair<const CardEntry*, std::vector<std::uint8_t>>> pictures;
      for (std::size_t at : standing) pictures.emplace_back(&entries[at], std::move(read[at]));
      return pictures;
    }
  }

 private:
  /// The entry's bytes when it can be kept as a card picture; else why not.
  Result<std::vector<std::uint8_t>> read_entry(const CardEntry& chosen) {
    if (chosen.declared_size > card_picture_size_limit) return Failure{size_refusal(chosen.declared_size)};
    if (chosen.declared_size > inflate_limit_ - inflated_) {
      return Failure{"reading it would take the card pictures past the " + std::to_string(inflate_limit_) +
                     " bytes that one installation may inflate"};
    }
    if (wasted_ >= card_left_out_inflate_limit) {
      return Failure{"the cards left out before it have cost the " + std::to_string(card_left_out_inflate_limit) +
                     " bytes of inflating that one installation may spend on pictures it leaves out"};
    }
    auto entry = archive_.open_entry(chosen.position);
    if (!entry) return Failure{"it cannot be read: " + entry.error()};
    std::vector<std::uint8_t> bytes;
    auto checked = read_checked_picture(*entry, bytes, card_picture_pixel_limit, "a card picture");
    inflated_ += bytes.size();  // at most what it declares: a read refuses more
    if (!checked) {
      wasted_ += bytes.size();
      return checked.failure();
    }
    return bytes;
  }

  ZipArchive& archive_;
  const LeftOutNote& left_out_;
  std::uint64_t inflate_limit_;
  std::uint64_t inflated_ = 0;
  std::uint64_t wasted_ = 0;  // inflated for entries left out
};

}  // namespace

Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, ArtFileWriter& files, const ArtGameData& game_data,
                                             const LeftOutNote& left_out, std::uint64_t write_limit) {
  ZEPHLORA_TRY_AS(table, parse_card_name_table(game_data.card_names_json));
  return extract_card_pictures(archive, files, *table, build_card_name_index(*table), game_data, left_out, write_limit);
}

Result<CardSizeRecord> extract_card_pictures(ZipArchive& archive, ArtFileWriter& files, const CardNameTable& table,
                                             const CardNameIndex& index, const ArtGameData& game_data,
                                             const LeftOutNote& left_out, std::uint64_t write_limit) {
  ZEPHLORA_TRY_AS(cards, list_card_entries(archive, table, index, game_data));
  if (const std::uint64_t total = declared_total(*cards); total > write_limit)
    return write_limit_failure(total, write_limit);

  // Each card's pictures are read whole and checked before any is written: the first file written
  // belongs to a card that stands, so from then on the run cannot fail for want of cards.
  CardSizeRecord sizes;
  CardReader reader(archive, left_out, write_limit);
  const std::uint64_t written_before = files.bytes_written();
  for (const std::string& key : cards->keys) {
    for (auto& [entry, bytes] : reader.read_card(cards->by_key.at(key))) {
      if (files.bytes_written() - written_before + bytes.size() > write_limit) {
        left_out(left_out_line("Card picture", entry->name,
                               "writing it would take the card pictures past the " + std::to_string(write_limit) +
                                   " bytes that one installation may write"));
        continue;
      }
      ZEPHLORA_TRY(files.write(entry->target, bytes));
      std::uint64_t& recorded = sizes[key];
      recorded = std::max(recorded, entry->declared_size);
    }
  }
  return sizes;
}

}  // namespace zephlora
