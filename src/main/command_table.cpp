// Every command this build offers. A command is added here with one line pointing at its body; a name
// that is not here answers "Command <name> not found".
#include "artwork/art_files.h"
#include "artwork/install_art_command.h"
#include "main/choose_folder.h"
#include "main/commands.h"
#include "main/export_image.h"
#include "main/import_files.h"
#include "main/link.h"
#include "main/read_replay.h"
#include "main/replay_inventory.h"
#include "main/settings_commands.h"
#include "main/sharing_key.h"
#include "main/zoom.h"

namespace zephlora {

const std::vector<CommandSpec>& command_table() {
  static const std::vector<CommandSpec> table = {
      {"config", CommandKind::Synchronous, config_command},
      {"configure", CommandKind::Synchronous, configure_command},
      {"link", CommandKind::Asynchronous, link_command},
      {"inventory", CommandKind::Synchronous, inventory_command},
      {"read_replay", CommandKind::Synchronous, read_replay_command},
      {"choose_folder", CommandKind::Asynchronous, choose_folder_command},
      {"import_files", CommandKind::Asynchronous, import_files_command},
      {"export_image", CommandKind::Asynchronous, export_image_command},
      {"sharing_key", CommandKind::Deferred, nullptr, sharing_key_command},
      {"zoom", CommandKind::Asynchronous, zoom_command},
      {"art_files", CommandKind::Asynchronous, art_files_command},
      {"install_art", CommandKind::Asynchronous, install_art_command},
  };
  return table;
}

}  // namespace zephlora
