#include "replays/import_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/error_text.h"
#include "commands/arguments.h"
#include "files/canonical_path.h"
#include "files/read_whole_file.h"
#include "files/write_atomic.h"
#include "replays/replay_file.h"
#include "replays/replay_hash.h"
#include "replays/replay_places.h"
#include "replays/replay_size.h"

namespace zephlora {
namespace {

constexpr std::size_t import_buffer_size = 65536;

/// A file that holds more than its size said when it was opened: one that grows while it is read, or a
/// pseudo-file (procfs gives its files the size 0, however much they produce).
Failure changed_while_read(std::uint64_t size) {
  return Failure{"File changed while it was read: it holds more than the " + std::to_string(size) +
                 " bytes it had when opened"};
}

/// Copies one replay into the imports folder, hashing it on the way: one buffer of it is in memory at a
/// time, and never more than the size the file had when it was opened is copied, which a replay's size
/// limit bounds.
Status import_one(const std::filesystem::path& imports, const std::filesystem::path& source) {
  if (has_nul_byte(source)) return errno_failure(EINVAL);
  ZEPHLORA_TRY_AS(file, open_regular_file(source));
  struct stat status;
  if (::fstat(file->get(), &status) != 0) return errno_failure(errno);
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (size > replay_size_limit) return Failure{replay_too_large_text(size)};
  ZEPHLORA_TRY_AS(copy, AtomicFileWriter::create_in(imports));
  ReplayHasher hasher;
  std::vector<std::uint8_t> buffer(import_buffer_size);
  std::uint64_t copied = 0;
  while (true) {
    // Whole buffers are asked for (some pseudo-files refuse odd lengths); what comes past the size is
    // never copied.
    ZEPHLORA_TRY_AS(count, read_some(file->get(), buffer.data(), buffer.size()));
    if (*count == 0) break;
    if (*count > size - copied) return changed_while_read(size);
    copied += *count;
    const std::span<const std::uint8_t> piece(buffer.data(), *count);
    hasher.update(piece);
    ZEPHLORA_TRY(copy->append(piece));
  }
  return copy->commit(imports / (hasher.finish() + ".reply"));
}

}  // namespace

Status import_files(Store& store, ShellServices& shell, std::optional<std::vector<std::filesystem::path>> paths) {
  if (!paths) paths = shell.pick_files(FileFilter{"Replay", {"reply"}}).value_or(std::vector<std::filesystem::path>{});
  const auto imports = imports_folder(store);
  for (const auto& path : *paths) {
    if (!is_replay_file(path)) continue;
    ZEPHLORA_TRY(import_one(imports, path));
  }
  return success();
}

Reply import_files_command(CommandContext& context, const Request& request) {
  ZEPHLORA_TRY_AS(paths, bind_optional_paths(request, "paths"));
  ZEPHLORA_TRY(import_files(context.store, context.shell, std::move(paths).value()));
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
