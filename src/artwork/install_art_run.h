#pragma once
// The one-at-a-time run behind the command `install_art`, with the installation and the run it shares as
// parameters: the command passes install_commons_art and the process's one shared run, a test stand-ins.
#include <filesystem>
#include <functional>

#include "commands/commands.h"
#include "threads/shared_run.h"

namespace zephlora {

/// What the command runs for the data folder: install_commons_art with the default sources.
using ArtInstallation = std::function<Status(ShellServices& shell, const std::filesystem::path& data_dir)>;

/// The command with the installation given: a request that arrives while `installations` runs one gets
/// that installation's reply instead of starting its own.
Reply install_art(CommandContext& context, SharedRun& installations, const ArtInstallation& installation);

}  // namespace zephlora
