#pragma once
// The one-at-a-time run behind the command `install_art`, with the installation as a parameter: the
// command passes install_commons_art, a test its own stand-in.
#include <cstddef>
#include <filesystem>
#include <functional>

#include "commands/commands.h"

namespace zephlora {

/// What the command runs for the data folder: install_commons_art with the default sources.
using ArtInstallation = std::function<Status(ShellServices& shell, const std::filesystem::path& data_dir)>;

/// The command with the installation given (a test's stand-in); shares the one-at-a-time rule with it.
Reply install_art(CommandContext& context, const ArtInstallation& installation);

/// How many requests share the installation under way, the one that started it included; 0 when none runs.
std::size_t install_art_requests_sharing_run();

}  // namespace zephlora
