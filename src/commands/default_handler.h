#pragma once
// Handing a web address to the desktop's default handler for it (GIO: the handler the desktop's
// settings name, or the desktop portal in a sandbox). The handler is started, not waited for.
#include <string_view>
#include <vector>

#include "base/result.h"
#include "commands/launcher.h"

namespace zephlora {

/// Starts the desktop's default handler for `address` and returns once it has been started. When the
/// desktop names no handler, the launcher programs are tried instead (and the one that starts is waited
/// for). A handler that cannot be started fails with its text.
Status open_with_default_handler(std::string_view address,
                                 const std::vector<LauncherCommand>& fallback = default_launchers());

}  // namespace zephlora
