/*
 * Turns the text of the settings file into a complete settings object, and such an object back
 * into text. Loading starts from the defaults, lays the file's members over them and then runs the
 * repairs, so a missing or unusable file still gives every known key a value. One table supplies
 * the keys, defaults and repairs.
 */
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
    // The outermost container starts at depth 0, so the 128th level starts at 127 and passes, and
    // the 129th starts at 128 and sets the flag.
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maximum_nesting) {
      too_deep = true;
    }
    // Returning false would only drop the nested value and let the rest parse as valid, so the
    // flag refuses the whole text afterwards.
    return true;
  };
  nlohmann::json value = nlohmann::json::parse(text, watch_depth, /*allow_exceptions=*/false);
  if (value.is_discarded() || too_deep) return std::nullopt;
  return value;
}

bool is_accepted_zoom(const nlohmann::json& zoom) {
  // The type is checked before the list of steps: 100.0, "100" and -100 are all refused here, and
  // the repair then gives the default.
  if (!zoom.is_number_unsigned()) return false;
  return std::ranges::find(zoom_steps, zoom.get<std::uint64_t>()) != zoom_steps.end();
}

nlohmann::json repair_zoom(const nlohmann::json& zoom, const SettingsFolderFacts&) {
  return is_accepted_zoom(zoom) ? zoom : nlohmann::json(default_zoom);
}

// Sharing turned on without the marker of the player's answer asks the question again.
nlohmann::json repair_share_replays(const nlohmann::json& share, const SettingsFolderFacts& facts) {
  // Only the JSON value true can be turned into null; false, null and values of other types pass
  // unchanged.
  if (share == true && !facts.consent_marker_present) return nullptr;
  return share;
}

constexpr Setting settings_table[] = {
    {"Images", [] { return nlohmann::json(""); }, nullptr, true},
    {"Language", [] { return nlohmann::json("system"); }, nullptr, true},
    {"ShareReplays", [] { return nlohmann::json(nullptr); }, repair_share_replays, true},
    {"Zoom", [] { return nlohmann::json(default_zoom); }, repair_zoom, true},
};

bool consent_marker_exists(const std::filesystem::path& data_dir) {
  std::error_code error;
  (void)std::filesystem::status(data_dir / consent_marker_name, error);
  // A missing marker sets the error, as does one that cannot be examined, so both count as absent.
  // What kind of entry the marker is does not matter.
  return !error;
}

}  // namespace

std::span<const Setting> known_settings() { return settings_table; }

nlohmann::json default_settings() {
  nlohmann::json settings = nlohmann::json::object();
  for (const Setting& setting : settings_table) settings[std::string(setting.key)] = setting.default_value();
  return settings;
}

nlohmann::json settings_from_text(std::optional<std::string_view> text, bool consent_marker_present) {
  nlohmann::json settings = default_settings();

  if (text && is_valid_utf8(*text)) {
    auto value = parse_json(strip_leading_byte_order_marks(*text));
    if (value && value->is_object()) {
      // A member replaces the default whole, even with null or another type, and keys the table
      // does not know are kept.
      for (auto& [key, member] : value->items()) settings[key] = member;
    }
  }

  const SettingsFolderFacts facts{.consent_marker_present = consent_marker_present};
  // Repairs come after the file's members are laid over the defaults, since they must judge the
  // values that will be used.
  for (const Setting& setting : settings_table) {
    if (!setting.repair) continue;
    nlohmann::json& value = settings[std::string(setting.key)];
    value = setting.repair(value, facts);
  }
  return settings;
}

nlohmann::json load_settings(const std::filesystem::path& data_dir) {
  // A failed read is treated like a missing file and leaves the defaults.
  auto text = read_whole_file(data_dir / settings_file_name);
  return settings_from_text(text ? std::optional<std::string_view>(*text) : std::nullopt,
                            consent_marker_exists(data_dir));
}

std::string settings_file_text(const nlohmann::json& settings) {
  // Indent -1 keeps the text on one line. The replace handler writes U+FFFD for invalid UTF-8 in a
  // string, where the default handler would throw.
  return settings.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zephlora
