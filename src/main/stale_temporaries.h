#pragma once
// Temporary files that an interrupted write left behind (the process was killed or the machine stopped
// between creating the file and renaming it). A write holds an exclusive lock on its temporary file for
// as long as the file carries its temporary name; a file of that name that nobody holds is stale.
#include <filesystem>

namespace zephlora {

/// Takes the lock that marks a temporary file as in use (blocks while a clean-up is looking at it).
/// False when the file was removed as stale before the lock was taken: the caller draws another name.
bool hold_temporary_file(int fd);

/// Removes every regular file of the folder whose name is a temporary name and whose lock nobody holds.
/// Folders and other entries are left alone. Failures are ignored.
void remove_stale_temporary_files(const std::filesystem::path& folder);

}  // namespace zephlora
