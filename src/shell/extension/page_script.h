#pragma once
// The script that builds the shell's object `zephloraShell` around the extension's one native function.
#include <string>

namespace zephlora::bridge {

/// A script that evaluates to a function: given the native entry point, it defines `zephloraShell` on
/// the page's global object and returns the function through which host events reach the page.
std::string page_script(const std::string& asset_origin);

}  // namespace zephlora::bridge
