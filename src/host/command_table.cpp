// Every command this build offers. A command is added here with one line pointing at its body; a name
// that is not here answers "Command <name> not found".
#include "host/command_table.h"

#include "artwork/art_files.h"
#include "artwork/install_art_command.h"
#include "commands/commands.h"
#include "commands/link.h"
#include "host/export_image.h"
#include "host/settings_commands.h"
#include "host/zoom.h"
#include "replays/choose_folder.h"
#include "replays/import_files.h"
#include "replays/read_replay.h"
#include "replays/replay_inventory.h"
#include "sharing/sharing_key.h"

namespace zephlora {

// The table is built on the first call and lives until the process ends, so the returned reference
// stays valid and later calls build nothing. The kind and the handler slot of an entry go
// together: the deferred command leaves the third field null and gives its body in the fourth,
// while the others fill the third.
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

// The request and the responder are moved on to the dispatcher. The context is this call's own
// copy and is passed as such, so a reference to it must not outlive the call.
bool invoke_handler(CommandContext context, Request request, Responder respond) {
  return dispatch_request(command_table(), context, std::move(request), std::move(respond));
}

}  // namespace zephlora
