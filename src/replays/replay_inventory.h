#pragma once
// `inventory`: every replay file the page may read, with its change stamp.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"
#include "commands/commands.h"
#include "commands/reply.h"
#include "commands/store.h"
#include "files/folder_walk.h"

namespace zephlora {

/// One replay file found by a walk: its path as the walk built it (the root's text as given, then the
/// names below it joined with "/") and its stamp.
using ReplayVisitor = std::function<void(std::string path, std::string stamp)>;

/// Walks `root` (followed when it is a link) down to `max_depth` (the root has depth 0; folders at the
/// limit are not entered; `unlimited_depth` for none) and reports every regular file whose name has the replay
/// extension. Links below the root are neither followed nor reported; anything that cannot be read is skipped. No file
/// is opened: the stamp comes from the directory entry's status.
void walk_replays(const std::string& root, int max_depth, const ReplayVisitor& visit);

/// The replay folder's files (one level) and the imports folder's files (every level), each path
/// mapped to its stamp. Holds the replay folder's lock for both walks. A path that is not UTF-8 text is
/// left out; the rest are listed.
nlohmann::json inventory(Store& store);

/// The command: no arguments.
Reply inventory_command(CommandContext& context, const Request& request);

}  // namespace zephlora
