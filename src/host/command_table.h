#pragma once
// The program's commands.
#include <vector>

#include "commands/commands.h"

namespace zephlora {

/// The commands this build offers, in one table.
const std::vector<CommandSpec>& command_table();

/// dispatch_request over the program's commands.
bool invoke_handler(CommandContext context, Request request, Responder respond);

}  // namespace zephlora
