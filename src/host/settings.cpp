#include "host/settings.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "base/utf8.h"
#include "files/read_whole_file.h"
#include "host/zoom.h"

namespace zephlora {

namespace {

constexpr int maximum_nesting = 128;
constexpr std::uint64_t default_zoom = 100;

/// One JSON value with nothing but white space after it and at most 128 levels of nesting; a key
/// given twice in one object keeps its last value. None when the text is not such a value.
std::optional<nlohmann::json> parse_json(std::string_view text) {
  bool too_deep = false;
  auto watch_depth = [&too_deep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maximum_nesting) {
      too_deep = true;
    }
    return true;
  };
  nlohmann::json value = nlohmann::json::parse(text, watch_depth, /*allow_exceptions=*/false);
  if (value.is_discarded() || too_deep) return std::nullopt;
  return value;
}

bool is_accepted_zoom(const nlohmann::json& zoom) {
  if (!zoom.is_number_unsigned()) return false;
  return std::ranges::find(zoom_steps, zoom.get<std::uint64_t>()) != zoom_steps.end();
}

bool consent_marker_exists(const std::filesystem::path& data_dir) {
  std::error_code error;
  (void)std::filesystem::status(data_dir / consent_marker_name, error);
  return !error;
}

}  // namespace

nlohmann::json default_settings() {
  nlohmann::json settings = nlohmann::json::object();
  settings["Images"] = "";
  settings["Language"] = "system";
  settings["ShareReplays"] = nullptr;
  settings["Zoom"] = default_zoom;
  return settings;
}

nlohmann::json settings_from_text(std::optional<std::string_view> text, bool consent_marker_present) {
  nlohmann::json settings = default_settings();

  if (text && is_valid_utf8(*text)) {
    auto value = parse_json(strip_leading_byte_order_marks(*text));
    if (value && value->is_object()) {
      for (auto& [key, member] : value->items()) settings[key] = member;
    }
  }

  if (!is_accepted_zoom(settings["Zoom"])) settings["Zoom"] = default_zoom;
  if (settings["ShareReplays"] == true && !consent_marker_present) settings["ShareReplays"] = nullptr;
  return settings;
}

nlohmann::json load_settings(const std::filesystem::path& data_dir) {
  auto text = read_whole_file(data_dir / settings_file_name);
  return settings_from_text(text ? std::optional<std::string_view>(*text) : std::nullopt,
                            consent_marker_exists(data_dir));
}

std::string settings_file_text(const nlohmann::json& settings) {
  return settings.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zephlora
