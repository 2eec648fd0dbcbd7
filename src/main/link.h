#pragma once
// The command `link`: opens one of three fixed web addresses by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/commands.h"
#include "main/launcher.h"

namespace zephlora {

/// The address of "website", "commons" or "privacy" (exact names); none for any other text.
std::optional<std::string> link_address(std::string_view name);

/// Opens the address of `name` with the launchers and waits for the launcher; "Unknown link" for a
/// name outside the table, in which case nothing is started.
Status open_link(std::string_view name, const std::vector<LauncherCommand>& launchers);

/// Hands the address of `name` to the desktop's default handler and returns once it has been started;
/// "Unknown link" for a name outside the table, in which case nothing is started.
Status open_link(std::string_view name);

/// The command, run as a task off the window's thread: it answers null once the address has been handed
/// over, or with the handler's or the launcher's failure text.

Reply link_command(CommandContext& context, const Request& request);

}  // namespace zephlora
