#pragma once
// The command `sharing_key`: hands the page its replay-sharing key from the credential store, only while
// the player has agreed to sharing. The key is one opaque text that the page made; it is stored once and
// never replaced.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "main/commands.h"
#include "main/credential_store.h"
#include "main/store.h"

namespace zephlora {

/// The account under which the key is kept, beside the program's identifier as the service.
inline constexpr std::string_view sharing_key_account = "replay-signing-key";

using OpenCredentialEntry =
    std::function<Result<std::unique_ptr<CredentialEntry>>(std::string_view service, std::string_view account)>;

/// The stored key; else `new_key` once stored; else null. Fails with "Sharing disabled" unless the
/// settings' ShareReplays is the boolean true, or with the credential store's own text.
Result<nlohmann::json> hand_out_sharing_key(Store& store, const std::optional<std::string>& new_key,
                                            const OpenCredentialEntry& open_entry);

/// The command body: binds `newKey` (absent or null: none) and uses the Secret Service.
Reply sharing_key_command(CommandContext& context, const Request& request);

}  // namespace zephlora
