#pragma once
// The host's card-name table and the index from a lower-cased card name to its card.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"

namespace zephlora {

/// Card key -> its names (Korean, Japanese, English); any may be empty.
using CardNameTable = std::unordered_map<std::string, std::vector<std::string>>;

/// Lower-cased card name -> the one card that has it, or none when several names lower to it.
using CardNameIndex = std::unordered_map<std::string, std::optional<std::string>>;

/// Reads a card-name table document: one object mapping each card key to a list of name texts.
Result<CardNameTable> parse_card_name_table(std::string_view json_text);

/// Each card's distinct non-empty names, lower-cased: a name met once maps to its card; a name met
/// again, from another card or from a second name of the same card, is ambiguous for good.
CardNameIndex build_card_name_index(const CardNameTable& table);

}  // namespace zephlora
