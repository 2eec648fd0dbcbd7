#pragma once
// `read_replay`: the raw bytes of one replay that lies directly in the replay folder or anywhere below
// the imports folder; every other path is refused.
#include <filesystem>

#include "base/result.h"
#include "commands/commands.h"
#include "commands/reply.h"
#include "commands/store.h"

namespace zephlora {

/// Checks `path` and opens it read-only. Failures, in this order: the I/O error's text when the path
/// cannot be resolved; "Unknown replay" for a name without the replay extension or a path in neither
/// place; the I/O error's text when the imports folder cannot be resolved or the file cannot be opened
/// ("Is a directory" for a folder); "Unknown replay" for a pipe, device or socket; `replay_too_large_text`
/// for a file larger than `replay_size_limit`, judged by its size alone.
Result<RawFile> read_replay(Store& store, const std::filesystem::path& path);

/// The command: `path`.
Reply read_replay_command(CommandContext& context, const Request& request);

}  // namespace zephlora
