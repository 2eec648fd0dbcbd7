#include "host/settings_commands.h"

#include <string>

#include "base/utf8_lossy.h"
#include "commands/arguments.h"
#include "files/write_atomic.h"
#include "host/settings.h"
#include "sharing/sharing_key.h"

namespace zephlora {

namespace {

bool sharing_turned_on(const nlohmann::json& settings) {
  if (!settings.is_object()) return false;
  auto share = settings.find("ShareReplays");
  return share != settings.end() && share->is_boolean() && share->get<bool>();
}

}  // namespace

nlohmann::json host_config(Store& store) {
  nlohmann::json settings = store.settings_copy();
  std::filesystem::path folder = store.folder_copy();
  nlohmann::json reply = nlohmann::json::object();
  // The page only shows the folder; one whose name is not UTF-8 (a default below a home folder named in
  // another encoding, say) is shown with U+FFFD for what cannot be read, and start-up goes on.
  reply["folder"] = utf8_lossy(folder.native());
  reply["settings"] = std::move(settings);
  return reply;
}

Status configure_settings(Store& store, const nlohmann::json& value) {
  std::lock_guard lock(store.settings_lock);
  nlohmann::json working = store.settings;

  if (value.is_object()) {
    for (const Setting& setting : known_settings()) {
      if (!setting.configurable) continue;
      auto member = value.find(setting.key);
      if (member != value.end()) working[std::string(setting.key)] = *member;
    }
    if (value.contains("Images")) store.images_named += 1;  // named again: opened anew by the next listing
    auto share = value.find("ShareReplays");
    if (share != value.end() && share->is_boolean()) {
      ZEPHLORA_TRY(write_atomic(store.data_dir / consent_marker_name, std::string_view("1")));
    }
  }

  ZEPHLORA_TRY(write_atomic(store.data_dir / settings_file_name, settings_file_text(working)));
  // Turning sharing on again lets the credential store ask the player again.
  if (!sharing_turned_on(store.settings) && sharing_turned_on(working)) dismissed_sharing_prompt().forget();
  store.settings = std::move(working);
  return success();
}

Reply config_command(CommandContext& context, const Request&) { return host_config(context.store); }

Reply configure_command(CommandContext& context, const Request& request) {
  ZEPHLORA_TRY_AS(value, bind_any(request, "value"));
  ZEPHLORA_TRY(configure_settings(context.store, *value));
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
