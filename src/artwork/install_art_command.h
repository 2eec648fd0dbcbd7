#pragma once
#include "main/commands.h"

namespace zephlora {

/// The command `install_art`: runs the installation for the data folder in `run_blocking`, so its worker
/// leaves the pool for the run, and waits for it; replies null, or the run's failure text.
Reply install_art_command(CommandContext& context, const Request& request);

}  // namespace zephlora
