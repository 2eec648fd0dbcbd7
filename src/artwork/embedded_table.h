#pragma once
// Reading one of the embedded JSON tables into its C++ type.
#include <nlohmann/json.hpp>
#include <string_view>

#include "art_archive/art_errors.h"
#include "base/result.h"

namespace zephlora {

/// The table the JSON text holds, or the reader's failure text when the text is not such a table.
template <class Table>
Result<Table> parse_embedded_table(std::string_view json_text) {
  try {
    return nlohmann::json::parse(json_text).get<Table>();
  } catch (const nlohmann::json::exception& error) {
    return Failure{art_json_error_to_text(error.what())};
  }
}

}  // namespace zephlora
