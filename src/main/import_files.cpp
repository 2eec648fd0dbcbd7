/*
 * Copies replay files into the imports folder under names made from a hash of their content. Paths
 * come from the request or, if it gives none, from a file dialog. They are handled in order, and
 * the first failure ends the run.
 */
#include "main/import_files.h"

#include <cerrno>
#include <cstdint>
#include <utility>

#include "main/arguments.h"
#include "main/error_text.h"
#include "main/read_whole_file.h"
#include "main/replay_hash.h"
#include "main/replay_places.h"
#include "main/write_atomic.h"

namespace zephlora {
namespace {

Status import_one(const std::filesystem::path& imports, const std::filesystem::path& source) {
  // System calls end a path at its first NUL, so such a path could open a different file.
  if (has_nul_byte(source)) return Failure{errno_to_text(EINVAL)};
  auto bytes = read_whole_file(source);
  if (!bytes.ok()) return bytes.failure();
  const std::span<const std::uint8_t> content(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  // Equal content gives an equal name, so importing a replay twice does not add a second copy.
  return write_atomic(imports / (replay_hash(content) + ".reply"), content);
}

}  // namespace

Status import_files(Store& store, ShellServices& shell, std::optional<std::vector<std::filesystem::path>> paths) {
  // An absent list opens the dialog, but an empty one does not; a dismissed dialog counts as an
  // empty list and succeeds.
  if (!paths) paths = shell.pick_files(FileFilter{"Replay", {"reply"}}).value_or(std::vector<std::filesystem::path>{});
  const auto imports = imports_folder(store);
  for (const auto& path : *paths) {
    if (!is_replay_file(path)) continue;
    // Files imported before the failure stay in place.
    if (auto imported = import_one(imports, path); !imported.ok()) return imported;
  }
  return success();
}

Reply import_files_command(CommandContext& context, const Request& request) {
  auto paths = bind_optional_paths(request, "paths");
  if (!paths.ok()) return paths.failure();
  auto imported = import_files(context.store, context.shell, std::move(paths).value());
  if (!imported.ok()) return imported.failure();
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
