#pragma once
// The commands `config` (the HostConfig: replay folder and settings) and `configure` (store changed
// settings, and the consent marker when the player answered the sharing question).
#include <nlohmann/json.hpp>

#include "base/result.h"
#include "commands/commands.h"
#include "commands/store.h"

namespace zephlora {

/// {"folder": the replay folder, "settings": the UserSettings}; each lock held only while copying. A folder
/// name that is not UTF-8 is given with U+FFFD in place of each ill-formed part.
nlohmann::json host_config(Store& store);

/// Sets the members of `value` (when it is an object) that `configure` may set (`known_settings`) over
/// the settings and writes the consent marker (when `value` sets ShareReplays to a boolean) and
/// "settings.json"; holds the settings lock throughout. Memory changes only after both writes succeeded.
Status configure_settings(Store& store, const nlohmann::json& value);

Reply config_command(CommandContext& context, const Request& request);
Reply configure_command(CommandContext& context, const Request& request);

}  // namespace zephlora
