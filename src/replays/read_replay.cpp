#include "replays/read_replay.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "base/error_text.h"
#include "commands/arguments.h"
#include "files/canonical_path.h"
#include "replays/replay_file.h"
#include "replays/replay_places.h"
#include "replays/replay_size.h"

namespace zephlora {
namespace {

constexpr const char* unknown_replay = "Unknown replay";

/// Opens a canonical path without following any link on the way, so the file opened is the one the
/// checks were made on even if a folder on the way was swapped for a link since. Non-blocking, so a
/// pipe named like a replay cannot stall the window.
Result<UniqueFd> open_checked_path(const std::filesystem::path& canonical) {
  open_how how{};
  how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  UniqueFd fd(static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, canonical.c_str(), &how, sizeof how)));
  // Kernels before 5.6: the last component at least is never a link.
  if (!fd.valid() && errno == ENOSYS)
    fd.reset(::open(canonical.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  if (!fd.valid()) return errno_failure(errno);
  return fd;
}

/// The canonical replay folder, or none when it cannot be resolved (then it is no replay place).
std::optional<std::filesystem::path> canonical_replay_folder(Store& store) {
  std::lock_guard lock(store.folder_lock);
  auto folder = canonical_path(store.folder);
  if (!folder.ok()) return std::nullopt;
  return std::move(folder).value();
}

/// Whether the canonical path lies in one of the two replay places.
Result<bool> in_replay_place(Store& store, const std::filesystem::path& canonical) {
  const auto replay_folder = canonical_replay_folder(store);
  if (replay_folder && canonical.has_parent_path() && canonical != canonical.root_path() &&
      canonical.parent_path() == *replay_folder) {
    return true;
  }
  ZEPHLORA_TRY_AS(imports, canonical_path(imports_folder(store)));
  return starts_with_components(canonical, *imports);
}

Result<RawFile> open_replay(const std::filesystem::path& canonical) {
  ZEPHLORA_TRY_AS(opened, open_checked_path(canonical));
  UniqueFd fd = std::move(*opened);
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) return errno_failure(errno);
  if (S_ISDIR(status.st_mode)) return errno_failure(EISDIR);
  if (!S_ISREG(status.st_mode)) return Failure{unknown_replay};
  // Refused from its size alone, before the page reads a byte of it: the page reads a failed file again
  // at every scan, so this keeps the retry at the cost of a stat.
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (size > replay_size_limit) return Failure{replay_too_large_text(size)};
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return RawFile{std::move(fd), size};
}

}  // namespace

Result<RawFile> read_replay(Store& store, const std::filesystem::path& path) {
  ZEPHLORA_TRY_AS(canonical, canonical_path(path));
  if (!is_replay_file(*canonical)) return Failure{unknown_replay};
  ZEPHLORA_TRY_AS(allowed, in_replay_place(store, *canonical));
  if (!*allowed) return Failure{unknown_replay};
  return open_replay(*canonical);
}

Reply read_replay_command(CommandContext& context, const Request& request) {
  ZEPHLORA_TRY_AS(path, bind_path(request, "path"));
  ZEPHLORA_TRY_AS(file, read_replay(context.store, *path));
  return std::move(file).value();
}

}  // namespace zephlora
