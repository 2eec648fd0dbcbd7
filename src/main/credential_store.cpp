/*
 * Reads and writes one secret through libsecret's blocking calls. Opening connects to the service
 * and hands that reference to an entry object, which keeps it until destroyed. Each read or write
 * builds a short-lived attribute table from the entry's two names and releases it before looking
 * at the outcome. Library errors become failure texts.
 */
#include "main/credential_store.h"

#include <libsecret/secret.h>

#include <utility>

namespace zephlora {

namespace {

/// Items are found by their two attributes alone, whatever schema name another program gave them.
const SecretSchema* entry_schema() {
  // Built once, on first use. The empty initialiser leaves the remaining attribute slots null,
  // which marks the end of the list for libsecret.
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "org.kestrava.tracker.Credential";
    made.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    made.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    made.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

constexpr const char* entry_label = "zephlora replay-sharing key";
constexpr const char* not_text = "The stored credential is not text";

/// Takes a GError's message as the failure text and frees the error.
Failure take_failure(GError* error) {
  // The message belongs to the error, so it is taken before the error is freed; g_clear_error
  // accepts a null error.
  Failure failure{error != nullptr && error->message != nullptr ? error->message : "Unknown credential store error"};
  g_clear_error(&error);
  return failure;
}

// Owns one reference to the service and gives it back in the destructor. Copying is deleted
// because two owners would release the same reference twice.
class SecretServiceEntry final : public CredentialEntry {
 public:
  SecretServiceEntry(SecretService* service, std::string_view service_name, std::string_view account)
      : service_(service), service_name_(service_name), account_(account) {}
  SecretServiceEntry(const SecretServiceEntry&) = delete;
  SecretServiceEntry& operator=(const SecretServiceEntry&) = delete;
  ~SecretServiceEntry() override { g_object_unref(service_); }

  Result<std::optional<std::string>> read() override {
    GHashTable* attributes = entry_attributes();
    GError* error = nullptr;
    SecretValue* value = secret_service_lookup_sync(service_, entry_schema(), attributes, nullptr, &error);
    g_hash_table_unref(attributes);
    // A null value can mean failure or no such entry, so the error has to be tested first.
    if (error != nullptr) return take_failure(error);
    if (value == nullptr) return std::optional<std::string>{};
    // Null when the value's content type is not plain text. The text belongs to the value, so it
    // is copied before the value is released.
    const gchar* text = secret_value_get_text(value);
    std::optional<std::string> secret;
    if (text != nullptr) secret = std::string(text);
    secret_value_unref(value);
    if (!secret) return Failure{not_text};
    return secret;
  }

  Status write(std::string_view secret) override {
    GHashTable* attributes = entry_attributes();
    // The length is passed because a string_view need not end in a NUL; libsecret keeps its own
    // copy.
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    GError* error = nullptr;
    // An item with the same attributes in the default collection is replaced, so writing again
    // updates the secret.
    gboolean stored = secret_service_store_sync(service_, entry_schema(), attributes, SECRET_COLLECTION_DEFAULT,
                                                entry_label, value, nullptr, &error);
    // Both are released before the result is tested, so the failure path leaks neither.
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    if (!stored) return take_failure(error);
    return success();
  }

 private:
  /// The lookup attributes; the table borrows the strings of this entry.
  GHashTable* entry_attributes() const {
    // This table has no destroy functions, so releasing it leaves the borrowed strings alone, and
    // it must not outlive this entry.
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(service_name_.c_str()));
    g_hash_table_insert(attributes, const_cast<char*>("account"), const_cast<char*>(account_.c_str()));
    return attributes;
  }

  SecretService* service_;
  std::string service_name_;
  std::string account_;
};

}  // namespace

Result<std::unique_ptr<CredentialEntry>> open_credential_entry(std::string_view service, std::string_view account) {
  GError* error = nullptr;
  // Asking for the session here makes a failure to set it up show on opening, not at the first
  // read or write.
  SecretService* secret_service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (secret_service == nullptr) return take_failure(error);
  return std::unique_ptr<CredentialEntry>(std::make_unique<SecretServiceEntry>(secret_service, service, account));
}

}  // namespace zephlora
