#pragma once
// The player's settings (UserSettings): a JSON object kept in "settings.json" of the data folder, with
// keys in ascending byte order. Start-up loads and repairs it; only `configure` writes it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zephlora {

inline constexpr std::string_view settings_file_name = "settings.json";
inline constexpr std::string_view consent_marker_name = "tauri-sharing-consent";

/// Images "", Language "system", ShareReplays null, Zoom 100.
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
