#include "sharing/sharing_key.h"

#include <memory>

#include "base/application_id.h"
#include "commands/arguments.h"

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

/// The store's answer as the command's result; a dismissed prompt is remembered.
Result<nlohmann::json> settle(const CredentialAnswer& answer, DismissedPrompt& dismissed) {
  if (!answer.value.ok()) {
    if (answer.prompt_dismissed) dismissed.remember(answer.value.error());
    return answer.value.failure();
  }
  if (!answer.value->has_value()) return nlohmann::json(nullptr);
  return nlohmann::json(**answer.value);
}

}  // namespace

DismissedPrompt& dismissed_sharing_prompt() {
  static DismissedPrompt* memory = new DismissedPrompt;
  return *memory;
}

void hand_out_sharing_key(Store& store, std::optional<std::string> new_key, CredentialStore& credentials,
                          DismissedPrompt& dismissed, SharingKeyDone done) {
  if (!sharing_agreed(store)) return done(Failure{std::string(sharing_disabled)});
  if (auto refusal = dismissed.refusal()) return done(Failure{*refusal});

  credentials.read(application_id, sharing_key_account,
                   [new_key = std::move(new_key), &credentials, &dismissed, done](CredentialAnswer read) mutable {
                     // A stored key is never replaced; with none stored and none offered, nothing is written.
                     if (!read.value.ok() || read.value->has_value() || !new_key) return done(settle(read, dismissed));
                     credentials.write(
                         application_id, sharing_key_account, std::move(*new_key),
                         [&dismissed, done](CredentialAnswer written) { done(settle(written, dismissed)); });
                   });
}

void sharing_key_command(CommandContext& context, const Request& request, Responder respond) {
  auto new_key = bind_optional_string(request, "newKey");
  if (!new_key) return respond(new_key.failure());
  hand_out_sharing_key(context.store, std::move(*new_key), secret_service_store(), dismissed_sharing_prompt(),
                       [respond](Result<nlohmann::json> result) { respond(reply_from(std::move(result))); });
}

}  // namespace zephlora
