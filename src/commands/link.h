#pragma once
// The command `link`: opens one of three fixed web addresses by name.
#include <optional>
#include <string>
#include <string_view>

#include "commands/commands.h"

namespace zephlora {

/// The address of "website", "commons" or "privacy" (exact names); none for any other text.
std::optional<std::string> link_address(std::string_view name);

/// The command, run as a task off the window's thread: it hands the address of the name to the desktop's
/// default handler (or, when the desktop names none, to the launcher programs) without holding a thread
/// of the worker pool meanwhile, and answers null once it has been started, or with the handler's or the
/// launcher's failure text; "Unknown link" for a name outside the table, in which case nothing is started.
Reply link_command(CommandContext& context, const Request& request);

}  // namespace zephlora
