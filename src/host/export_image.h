#pragma once
// The command that takes the page's JPEG (a data URL) to the clipboard or into a file.
#include <string_view>

#include "base/result.h"
#include "commands/commands.h"
#include "commands/shell_services.h"

namespace zephlora {

/// Copies the picture to the clipboard (`copy`) or saves its bytes unchanged where the save dialog says.
/// A cancelled dialog is a success that writes nothing.
Status export_image(ShellServices& shell, std::string_view uri, bool copy);

Reply export_image_command(CommandContext& context, const Request& request);

}  // namespace zephlora
