#include "replays/choose_folder.h"

#include <utility>

#include "base/utf8.h"
#include "commands/arguments.h"
#include "files/write_atomic.h"

namespace zephlora {
namespace {

/// Records a new replay folder, whose path is UTF-8 text: first "folder.txt" (no line end), then the
/// Store. A failed write leaves both with the old folder.
Status keep_replay_folder(Store& store, const std::filesystem::path& folder) {
  if (auto written = write_atomic(store.data_dir / "folder.txt", folder.native()); !written.ok()) {
    return written;
  }
  std::lock_guard lock(store.folder_lock);
  store.folder = folder;
  return success();
}

}  // namespace

Result<nlohmann::json> choose_folder(Store& store, ShellServices& shell, FolderPurpose purpose) {
  const auto chosen = shell.pick_folder();
  if (!chosen) return nlohmann::json(nullptr);
  // A folder whose name cannot be written as text is refused before anything is written or swapped: the
  // page could neither show it nor read the replays listed below it.
  if (!is_valid_utf8(chosen->native())) return Failure{"path contains invalid UTF-8 characters"};
  if (purpose == FolderPurpose::Replays) {
    ZEPHLORA_TRY(keep_replay_folder(store, *chosen));
  }
  return nlohmann::json(chosen->native());
}

Reply choose_folder_command(CommandContext& context, const Request& request) {
  ZEPHLORA_TRY_AS(images, bind_bool(request, "images"));
  return reply_from(
      choose_folder(context.store, context.shell, *images ? FolderPurpose::Images : FolderPurpose::Replays));
}

}  // namespace zephlora
