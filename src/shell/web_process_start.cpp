#include "shell/web_process_start.h"

#include <glib.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string_view>

#include "base/stderr_line.h"
#include "host/startup.h"
#include "web_process/page_restarts.h"

namespace zephlora::shell {
namespace {

/// The value of the field `key` as text (a GLib field's length of -1 means it ends with a zero byte).
std::string_view field_text(const GLogField* fields, gsize count, const char* key) {
  for (gsize index = 0; index < count; ++index) {
    if (std::strcmp(fields[index].key, key) != 0 || fields[index].value == nullptr) continue;
    const auto* value = static_cast<const char*>(fields[index].value);
    return fields[index].length < 0 ? std::string_view(value) : std::string_view(value, fields[index].length);
  }
  return {};
}

bool has_field(const GLogField* fields, gsize count, const char* key) {
  for (gsize index = 0; index < count; ++index)
    if (std::strcmp(fields[index].key, key) == 0) return true;
  return false;
}

/// Runs on whichever thread logs, WebKit's own among them, and ends the process there: it allocates
/// nothing, takes no lock and writes the whole line with one write(2).
GLogWriterOutput write_log_message(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
  // Only errors (g_error, always fatal) from WebKit, which logs without a domain of its own. Other
  // libraries' errors, and messages made fatal by G_DEBUG, keep GLib's way of ending.
  if ((level & G_LOG_LEVEL_ERROR) != 0 && !has_field(fields, count, "GLIB_DOMAIN")) {
    const std::string_view message = field_text(fields, count, "MESSAGE");
    write_stderr(run_failure_message, ": ", page_start_failure_cause, ": ", message, "\n");
    ::_exit(fatal_exit_code);
  }
  return g_log_writer_default(level, fields, count, data);
}

}  // namespace

void end_web_process_start_failures_with_fatal_exit() {
  static std::once_flag installed;
  std::call_once(installed, [] { g_log_set_writer_func(write_log_message, nullptr, nullptr); });
}

}  // namespace zephlora::shell
