#pragma once
// The command `sharing_key`: hands the page its replay-sharing key from the credential store, only while
// the player has agreed to sharing. The key is one opaque text that the page made; it is stored once and
// never replaced. The store is asked asynchronously, so a prompt it shows never holds up the window.
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "commands/commands.h"
#include "commands/store.h"
#include "sharing/credential_store.h"

namespace zephlora {

/// The account under which the key is kept, beside the program's identifier as the service.
inline constexpr std::string_view sharing_key_account = "replay-signing-key";

/// Remembers that the player dismissed a prompt of the credential store, so that the sharing client's
/// retries do not bring it back: until the program restarts or the player turns sharing on again, the
/// store is not asked and the command fails with the text of that dismissal.
class DismissedPrompt {
 public:
  std::optional<std::string> refusal() const {
    std::lock_guard lock(mutex_);
    return text_;
  }
  void remember(std::string text) {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
  }
  void forget() {
    std::lock_guard lock(mutex_);
    text_.reset();
  }

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> text_;
};

/// The one memory of this run, forgotten when `configure` turns sharing on.
DismissedPrompt& dismissed_sharing_prompt();

using SharingKeyDone = std::function<void(Result<nlohmann::json>)>;

/// The stored key; else `new_key` once stored; else null; reported through `done`, which runs when the
/// store has answered (at once for a refusal). Fails with "Sharing disabled" unless the settings'
/// ShareReplays is the boolean true, or with the credential store's own text.
void hand_out_sharing_key(Store& store, std::optional<std::string> new_key, CredentialStore& credentials,
                          DismissedPrompt& dismissed, SharingKeyDone done);

/// The command body: binds `newKey` (absent or null: none), asks the Secret Service and answers when it
/// has answered; the window's thread only starts the work.
void sharing_key_command(CommandContext& context, const Request& request, Responder respond);

}  // namespace zephlora
