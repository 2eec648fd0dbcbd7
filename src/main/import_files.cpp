#include "main/import_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "main/arguments.h"
#include "main/error_text.h"
#include "main/replay_hash.h"
#include "main/replay_places.h"
#include "main/write_atomic.h"

namespace zephlora {
namespace {

/// The whole file, or the I/O error's text.
Result<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path) {
  if (has_nul_byte(path)) return Failure{errno_to_text(EINVAL)};
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) return Failure{errno_to_text(errno)};
  struct stat status;
  std::size_t capacity = 64 * 1024;
  if (::fstat(fd.get(), &status) == 0 && status.st_size > 0) capacity = static_cast<std::size_t>(status.st_size) + 1;
  std::vector<std::uint8_t> bytes(capacity);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t count = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
    if (count < 0) {
      if (errno == EINTR) continue;
      return Failure{errno_to_text(errno)};
    }
    if (count == 0) break;
    used += static_cast<std::size_t>(count);
  }
  bytes.resize(used);
  return bytes;
}

Status import_one(const std::filesystem::path& imports, const std::filesystem::path& source) {
  auto bytes = read_whole_file(source);
  if (!bytes.ok()) return bytes.failure();
  return write_atomic(imports / (replay_hash(*bytes) + ".reply"), std::span<const std::uint8_t>(*bytes));
}

}  // namespace

Status import_files(Store& store, ShellServices& shell, std::optional<std::vector<std::filesystem::path>> paths) {
  if (!paths) paths = shell.pick_files(FileFilter{"Replay", {"reply"}}).value_or(std::vector<std::filesystem::path>{});
  const auto imports = imports_folder(store);
  for (const auto& path : *paths) {
    if (!is_replay_file(path)) continue;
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
