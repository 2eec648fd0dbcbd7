// Every command this build offers. A command is added here with one line pointing at its body; a name
// that is not here answers "Command <name> not found".
#include "main/commands.h"
#include "main/export_image.h"
#include "main/link.h"
#include "main/settings_commands.h"
#include "main/sharing_key.h"

namespace zephlora {

const std::vector<CommandSpec>& command_table() {
  static const std::vector<CommandSpec> table = {
      {"config", CommandKind::Synchronous, config_command},
      {"configure", CommandKind::Synchronous, configure_command},
      {"link", CommandKind::Synchronous, link_command},
      {"export_image", CommandKind::Asynchronous, export_image_command},
      {"sharing_key", CommandKind::Synchronous, sharing_key_command},
  };
  return table;
}

}  // namespace zephlora
