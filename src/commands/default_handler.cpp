#include "commands/default_handler.h"

#include <gio/gio.h>

#include <string>

namespace zephlora {

Status open_with_default_handler(std::string_view address, const std::vector<LauncherCommand>& fallback) {
  const std::string text(address);
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(text.c_str(), nullptr, &error)) return success();
  // GIO says NOT_SUPPORTED when no application is registered for the address's scheme.
  const bool no_handler = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED);
  Failure failure{error != nullptr && error->message != nullptr ? error->message : "The address could not be opened"};
  g_clear_error(&error);
  if (no_handler) return open_address(address, fallback);
  return failure;
}

}  // namespace zephlora
