#pragma once
// One entry of the system's credential store (the Secret Service, through libsecret), named by a service
// and an account. Every error carries the store's own description, passed on unchanged.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "main/result.h"

namespace zephlora {

class CredentialEntry {
 public:
  virtual ~CredentialEntry() = default;

  /// The entry's secret text; none when no such entry exists.
  virtual Result<std::optional<std::string>> read() = 0;

  /// Stores `secret` as the entry's secret text.
  virtual Status write(std::string_view secret) = 0;
};

/// Opens the entry of `service` and `account` in the user's Secret Service; fails with the store's
/// text when the service cannot be reached.
Result<std::unique_ptr<CredentialEntry>> open_credential_entry(std::string_view service, std::string_view account);

}  // namespace zephlora
