#include "main/choose_folder.h"

#include <utility>

#include "main/arguments.h"
#include "main/utf8.h"
#include "main/utf8_lossy.h"
#include "main/write_atomic.h"

namespace zephlora {
namespace {

/// Records a new replay folder: first "folder.txt" (UTF-8, ill-formed parts as U+FFFD, no line end),
/// then the Store. A failed write leaves both with the old folder.
Status keep_replay_folder(Store& store, const std::filesystem::path& folder) {
  if (auto written = write_atomic(store.data_dir / "folder.txt", utf8_lossy(folder.native())); !written.ok()) {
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
  if (purpose == FolderPurpose::Replays) {
    if (auto kept = keep_replay_folder(store, *chosen); !kept.ok()) return kept.failure();
  }
  if (!is_valid_utf8(chosen->native())) return Failure{"path contains invalid UTF-8 characters"};
  return nlohmann::json(chosen->native());
}

Reply choose_folder_command(CommandContext& context, const Request& request) {
  auto images = bind_bool(request, "images");
  if (!images.ok()) return images.failure();
  return reply_from(choose_folder(context.store, context.shell, *images ? FolderPurpose::Images : FolderPurpose::Replays));
}

}  // namespace zephlora
