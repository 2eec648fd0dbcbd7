/*
 * Parses the name table and inverts it, from card-to-names into name-to-card.
 */
#include "artwork/card_name_table.h"

#include <nlohmann/json.hpp>
#include <set>

#include "artwork/embedded_table.h"
#include "base/unicode_case.h"

namespace zephlora {

Result<CardNameTable> parse_card_name_table(std::string_view json_text) {
  return parse_embedded_table<CardNameTable>(json_text);
}

CardNameIndex build_card_name_index(const CardNameTable& table) {
  CardNameIndex index;
  for (const auto& [key, names] : table) {
    // Exact repeats within one card collapse here and stay unambiguous; "Abc" beside "ABC" does
    // not.
    std::set<std::string_view> distinct;
    for (const std::string& name : names) {
      if (!name.empty()) distinct.insert(name);
    }
    for (std::string_view name : distinct) {
      auto [place, inserted] = index.try_emplace(unicode_lower_case(name), key);
      // The emptied entry stays in the map, so a third card's insert fails too and cannot claim
      // the name.
      if (!inserted) place->second.reset();
    }
  }
  return index;
}

}  // namespace zephlora
