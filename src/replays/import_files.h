#pragma once
// `import_files`: copies replay files into the imports folder, each named by its ReplayHash.
#include <filesystem>
#include <optional>
#include <vector>

#include "base/result.h"
#include "commands/commands.h"
#include "commands/reply.h"
#include "commands/shell_services.h"
#include "commands/store.h"

namespace zephlora {

/// Imports the given paths in order, or, when none are given, the files chosen in the "Replay" file
/// dialog. Names without the replay extension are skipped; the first file that cannot be read (a pipe,
/// a device or a folder among them), is larger than a replay can be, holds more than its size said when
/// it was opened (a pseudo-file, or a file that grows meanwhile) or cannot be written stops the import
/// with its text, keeping what was imported before it.
Status import_files(Store& store, ShellServices& shell, std::optional<std::vector<std::filesystem::path>> paths);

/// The command: `paths` (optional).
Reply import_files_command(CommandContext& context, const Request& request);

}  // namespace zephlora
