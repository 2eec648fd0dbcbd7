#pragma once
// The self-test the program runs on itself when started with "--native-smoke" and a data-folder
// override: a script drives a deck export to the clipboard through the real views, then the host reads
// a picture back from the clipboard and records the verdict.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zephlora::smoke {

inline constexpr std::string_view stage_event = "native-smoke-stage";
inline constexpr std::string_view finished_event = "native-smoke-finished";
inline constexpr std::string_view line_prefix = "Native smoke: ";

/// The script evaluated in the page once it has loaded. `website_url` is the bare address of the
/// program's web site, as the title bar links it.
std::string script(std::string_view website_url);

/// The host name of an address ("https://a.example/x" gives "a.example").
std::string host_name(std::string_view url);

std::string setup_line();
std::string page_loaded_line();
std::string start_failure_line(std::string_view error);
/// The line printed for a stage event, with the payload's JSON text as received.
std::string stage_line(std::string_view payload_json);
std::string verdict_failure_line(std::string_view failure);

/// Succeeds when a picture can be read from the clipboard; fails with the clipboard's text otherwise.
using ClipboardReader = std::function<Status()>;

/// Judges the run from the payload of the finished event: none when the test passed (a picture was on
/// the clipboard and "smoke-result" now holds "passed"), else the failure text.
std::optional<std::string> judge(std::string_view payload_json, const ClipboardReader& read_clipboard,
                                 const std::filesystem::path& data_dir);

}  // namespace zephlora::smoke
