#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>

#include "main/commands.h"

namespace zephlora {

/// The command `install_art`: runs the installation for the data folder in `run_blocking`, so its worker
/// leaves the pool for the run, and waits for it; replies null, or the run's failure text. One
/// installation runs at a time: a request that arrives while one runs (the page was loaded again, say)
/// waits for it and gets its reply, rather than starting a second download beside it.
Reply install_art_command(CommandContext& context, const Request& request);

/// What the command runs for the data folder: install_commons_art with the default sources.
using ArtInstallation = std::function<Status(ShellServices& shell, const std::filesystem::path& data_dir)>;

/// The command with the installation given (a test's stand-in); shares the one-at-a-time rule with it.
Reply install_art(CommandContext& context, const ArtInstallation& installation);

/// How many requests share the installation under way, the one that started it included; 0 when none runs.
std::size_t install_art_requests_sharing_run();

}  // namespace zephlora
