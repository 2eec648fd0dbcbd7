#pragma once
// The command `art_files`: lists the picture files of the card-art folder and of the player's image
// folder, granting the page each one it lists.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "base/result.h"
#include "commands/commands.h"
#include "files/held_folder.h"

namespace zephlora {

/// The folders listed, in order: "commons-cards" of the data folder, then the `Images` setting when it
/// is a non-empty text.
std::vector<std::filesystem::path> art_roots(const std::filesystem::path& data_dir, const nlohmann::json& images);

/// Walks each root depth first from the root's held descriptor (links below a root not followed, not
/// even one swapped in while the walk runs; unreadable entries skipped), grants every regular file whose
/// name passes `is_art_file` below its root, and lists the granted paths in walk order. A root whose path
/// names another folder now is not listed. A path that is not UTF-8 text is neither granted nor listed.
/// Reads the disk for every entry: never on the window's thread.
nlohmann::json list_art_files(ShellServices& shell, const std::vector<std::shared_ptr<const HeldFolder>>& roots);

/// The image folder at `path`, held open: the one opened before when `Images` has not been saved since
/// (`named` is the store's count of saves), else opened now (links in the path followed). None when it
/// cannot be opened.
std::shared_ptr<const HeldFolder> held_image_folder(Store& store, const std::filesystem::path& path,
                                                    std::uint64_t named);

/// The command, run as a task off the window's thread: it answers with the listed paths once the walk
/// has ended, every listed file already granted.
Reply art_files_command(CommandContext& context, const Request& request);

}  // namespace zephlora
