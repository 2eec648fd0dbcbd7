#pragma once
// `choose_folder`: the player picks a folder; a new replay folder is kept in "folder.txt" and the Store,
// a card-image folder is only handed back.
#include <filesystem>
#include <optional>

#include "base/result.h"
#include "commands/commands.h"
#include "commands/reply.h"
#include "commands/shell_services.h"
#include "commands/store.h"

namespace zephlora {

enum class FolderPurpose { Replays, Images };

/// The chosen path as a JSON string, or null when the dialog was cancelled.
Result<nlohmann::json> choose_folder(Store& store, ShellServices& shell, FolderPurpose purpose);

/// The command: `images`.
Reply choose_folder_command(CommandContext& context, const Request& request);

}  // namespace zephlora
