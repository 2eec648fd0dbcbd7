#pragma once
#include "commands/commands.h"

namespace zephlora {

/// The command `install_art`: runs the installation for the data folder in `run_blocking`, so its worker
/// leaves the pool for the run, and waits for it; replies null, or the run's failure text. One
/// installation runs at a time: a request that arrives while one runs (the page was loaded again, say)
/// waits for it and gets its reply, rather than starting a second download beside it.
Reply install_art_command(CommandContext& context, const Request& request);

}  // namespace zephlora
