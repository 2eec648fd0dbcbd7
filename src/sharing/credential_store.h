#pragma once
// The system's credential store (the Secret Service, through libsecret), reached with its asynchronous
// calls: each operation returns at once and reports through its callback, on the main context of the
// thread that started it, so the window's thread never waits for the store or for a prompt it shows
// (unlocking a keyring, creating one). Entries are named by a service and an account; every error
// carries the store's own description, passed on unchanged.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zephlora {

/// What one operation came to: for a read the secret text (none when no such entry exists), for a
/// write the text written. `prompt_dismissed` tells that the store asked the player (to unlock or to
/// create a keyring) and the player dismissed the prompt, or that asking again could only bring a prompt
/// back (a failed write); the value is then a failure.
struct CredentialAnswer {
  Result<std::optional<std::string>> value = std::optional<std::string>{};
  bool prompt_dismissed = false;
};

using CredentialCallback = std::function<void(CredentialAnswer)>;

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  /// Reads the entry's secret text; may show the store's unlock prompt.
  virtual void read(std::string_view service, std::string_view account, CredentialCallback done) = 0;

  /// Stores `secret` as the entry's secret text; may show the store's unlock or new-keyring prompt.
  virtual void write(std::string_view service, std::string_view account, std::string secret,
                     CredentialCallback done) = 0;
};

/// The user's Secret Service.
CredentialStore& secret_service_store();

}  // namespace zephlora
