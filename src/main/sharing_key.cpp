#include "main/sharing_key.h"

#include <mutex>

#include "main/application_id.h"
#include "main/arguments.h"

namespace zephlora {

namespace {

constexpr std::string_view sharing_disabled = "Sharing disabled";

/// Whether the settings' ShareReplays is the JSON boolean true. The settings lock is held for this read
/// only, so the credential store's latency never holds up `config` and `configure`.
bool sharing_agreed(Store& store) {
  std::lock_guard lock(store.settings_lock);
  const nlohmann::json& settings = store.settings;
  if (!settings.is_object()) return false;
  auto found = settings.find("ShareReplays");
  return found != settings.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

Result<nlohmann::json> hand_out_sharing_key(Store& store, const std::optional<std::string>& new_key,
                                            const OpenCredentialEntry& open_entry) {
  if (!sharing_agreed(store)) return Failure{std::string(sharing_disabled)};

  auto entry = open_entry(application_id, sharing_key_account);
  if (!entry) return entry.failure();

  auto stored = (*entry)->read();
  if (!stored) return stored.failure();
  if (stored->has_value()) return nlohmann::json(std::move(**stored));  // a stored key is never replaced
  if (!new_key) return nlohmann::json(nullptr);

  auto written = (*entry)->write(*new_key);
  if (!written) return written.failure();
  return nlohmann::json(*new_key);
}

Reply sharing_key_command(CommandContext& context, const Request& request) {
  auto new_key = bind_optional_string(request, "newKey");
  if (!new_key) return new_key.failure();
  return reply_from(hand_out_sharing_key(context.store, *new_key, open_credential_entry));
}

}  // namespace zephlora
