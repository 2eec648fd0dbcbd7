/*
 * Supplies the self-test with its page script, its report lines and its verdict. The script gets
 * the web site's address and host name as constants set ahead of its body. The page's outcome
 * comes back as JSON text, and the result file is written once that text and the clipboard check
 * both pass.
 */
#include "host/smoke.h"

#include <fcntl.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "base/error_text.h"
#include "base/unique_fd.h"
#include "base/write_all.h"
#include "smoke_script.h"

namespace zephlora::smoke {
namespace {

// JSON quoting gives a valid JavaScript literal, so a quote or backslash cannot end the string
// early; dump throws on text that is not UTF-8.
std::string json_string(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

}  // namespace

std::string host_name(std::string_view url) {
  auto start = url.find("://");
  start = start == std::string_view::npos ? 0 : start + 3;
  auto rest = url.substr(start);
  // Cut before the search for '@', so that one in a path or query is not taken for the end of a
  // user name.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // A bracketed IPv6 address has colons of its own, so it is not cut at the first.
  if (!rest.starts_with('[')) rest = rest.substr(0, rest.find(':'));
  return std::string(rest);
}

std::string script(std::string_view website_url) {
  std::string text = "(async () => {\n  const WEBSITE = " + json_string(website_url) +
                     ";\n  const WEBSITE_HOST = " + json_string(host_name(website_url)) + ";";
  text += smoke_script_body;
  // The closing statement makes the script evaluate to undefined instead of the function's
  // promise.
  text += "})();\nundefined;\n";
  return text;
}

std::string setup_line() { return std::string(line_prefix) + "application setup reached\n"; }
std::string page_loaded_line() { return std::string(line_prefix) + "webview finished loading\n"; }
std::string start_failure_line(std::string_view error) {
  return "Failed to start native smoke test: " + std::string(error) + "\n";
}
std::string stage_line(std::string_view payload_json) {
  return std::string(line_prefix) + std::string(payload_json) + "\n";
}
std::string verdict_failure_line(std::string_view failure) {
  return "Native smoke test: " + std::string(failure) + "\n";
}

std::optional<std::string> judge(std::string_view payload_json, const ClipboardReader& read_clipboard,
                                 const std::filesystem::path& data_dir) {
  // A JSON string keeps its quotes in the failure text, as the payload is not parsed.
  if (payload_json != "null") return std::string(payload_json);
  if (auto picture = read_clipboard(); !picture) return picture.error();

  // Written directly (created or truncated), as a harness reads it only after the process has ended.
  const auto path = data_dir / "smoke-result";
  UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) return errno_to_text(errno);
  constexpr std::uint8_t passed[] = {'p', 'a', 's', 's', 'e', 'd'};
  if (Status written = write_all(file.get(), passed); !written) return written.error();
  return std::nullopt;
}

}  // namespace zephlora::smoke
