#pragma once
// The player's settings (UserSettings): a JSON object kept in "settings.json" of the data folder, with
// keys in ascending byte order. Start-up loads and repairs it; only `configure` writes it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zephlora {

inline constexpr std::string_view settings_file_name = "settings.json";
inline constexpr std::string_view consent_marker_name = "tauri-sharing-consent";

/// What start-up knows beside "settings.json" when it repairs a value.
struct SettingsFolderFacts {
  bool consent_marker_present = false;
};

/// One known setting: its key, its value when the file gives none, what start-up keeps of a value read
/// (none: the value as read) and whether `configure` sets it.
struct Setting {
  std::string_view key;
  nlohmann::json (*default_value)();
  nlohmann::json (*repair)(const nlohmann::json& value, const SettingsFolderFacts& facts);
  bool configurable;
};

/// Every known setting, keys ascending.
std::span<const Setting> known_settings();

/// Each known key with its default.
nlohmann::json default_settings();

/// The settings that a "settings.json" holding `text` gives (none: missing or unreadable), with Zoom and
/// ShareReplays repaired as start-up repairs them.
nlohmann::json settings_from_text(std::optional<std::string_view> text, bool consent_marker_present);

/// The settings of the data folder as start-up sees them: the defaults with the members of a usable
/// "settings.json" set over them, then Zoom and ShareReplays repaired. Never fails and writes nothing.
nlohmann::json load_settings(const std::filesystem::path& data_dir);

/// The text of "settings.json": compact JSON, keys ascending (nested too), only the quotation mark,
/// the backslash and control characters escaped, no byte-order mark and no line end.
std::string settings_file_text(const nlohmann::json& settings);

}  // namespace zephlora
