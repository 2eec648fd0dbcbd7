#pragma once
// Opening a web address with the desktop's default handler through launcher programs tried in turn.
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zephlora {

/// A launcher program with its leading arguments; the address is appended as the last argument.
/// A program name without a slash is looked up in PATH.
using LauncherCommand = std::vector<std::string>;

/// xdg-open, then gio open.
const std::vector<LauncherCommand>& default_launchers();

/// Starts the launchers in turn (standard input from /dev/null, in a session of their own, detached: neither
/// a launcher nor what it starts is ever below this program) until one starts, and waits for that one to
/// exit. Success on exit status 0; otherwise "Launcher <command line> failed with
/// <status>". When none could be started, the text of the last start error.
Status open_address(std::string_view address, const std::vector<LauncherCommand>& launchers = default_launchers());

}  // namespace zephlora
