#pragma once
// The program's temporaries and the sweep that removes those that earlier processes left behind (killed,
// or the machine stopped, between creating one and renaming or removing it).
//
// An entry counts as ours only when its name is one `temporary_name` draws and, for a file, it carries
// our mark (an extended attribute that a write sets on its temporary file before the file shows that
// name, and takes off once the file has its lasting name); for a folder, it holds nothing but what an
// installer run puts there. Other programs draw the same names (common temporary-file libraries do), but
// not our mark, so their files are never touched, open or not; a file system without extended attributes
// keeps no mark, and nothing of ours is swept there either. An entry is stale when no live write or
// installer run holds its lock. Only the program's own folders are swept (once the window is up, and
// where an installer run starts), never one the player chose (an exported picture's, say).
#include <filesystem>
#include <string_view>

namespace zephlora {

/// The extended attribute that marks a temporary file as one of our writes.
inline constexpr std::string_view temporary_mark = "user.zephlora.temporary";

/// Takes the lock that says a temporary file is in use, then marks the file as ours; both before the file
/// can be seen as ours (an unnamed file, or one not yet marked, is passed over by a sweep). The lock
/// goes when the file is closed, also when the process is killed.
void hold_temporary_file(int fd);

/// Takes the mark off, so that the file carries nothing of it under its lasting name.
void unmark_temporary_file(int fd);

/// Removes, directly in the folder, our temporary files and our scratch folders that nothing holds. A
/// folder named like a temporary counts as a scratch folder of ours when it holds nothing, or nothing but
/// one regular file named `scratch_file_name` (the one file an installer run keeps there). Everything else
/// is left alone; failures are ignored.
void remove_stale_temporaries(const std::filesystem::path& folder, std::string_view scratch_file_name);

}  // namespace zephlora
