#include "sharing/credential_store.h"

#include <libsecret/secret.h>

#include <memory>
#include <utility>

namespace zephlora {

namespace {

/// Items are found by their two attributes alone, whatever schema name another program gave them.
const SecretSchema* entry_schema() {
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
// libsecret's own words for a secret it could not read because its keyring stayed locked.
constexpr const char* still_locked = "Cannot get secret of a locked object";

/// Takes a GError's message as the failure text and frees the error.
Failure take_failure(GError* error) {
  Failure failure{error != nullptr && error->message != nullptr ? error->message : "Unknown credential store error"};
  g_clear_error(&error);
  return failure;
}

/// One operation in flight: its attribute strings (the lookup table borrows them) and its callback.
struct Operation {
  std::string service;
  std::string account;
  CredentialCallback done;

  GHashTable* attributes() const {
    GHashTable* table = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(table, const_cast<char*>("service"), const_cast<char*>(service.c_str()));
    g_hash_table_insert(table, const_cast<char*>("account"), const_cast<char*>(account.c_str()));
    return table;
  }
};

CredentialAnswer read_answer(GList* items) {
  if (items == nullptr) return {};
  auto* item = static_cast<SecretItem*>(items->data);
  // The search asked to unlock what it found; an item still locked means the player dismissed that.
  if (secret_item_get_locked(item)) return {Failure{still_locked}, true};
  SecretValue* value = secret_item_get_secret(item);
  if (value == nullptr) return {Failure{still_locked}, false};
  const gchar* text = secret_value_get_text(value);
  std::optional<std::string> secret;
  if (text != nullptr) secret = std::string(text);
  secret_value_unref(value);
  if (!secret) return {Failure{not_text}, false};
  return {std::move(secret), false};
}

void on_searched(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Operation> operation(static_cast<Operation*>(data));
  GError* error = nullptr;
  GList* items = secret_service_search_finish(nullptr, result, &error);
  if (error != nullptr) return operation->done({take_failure(error), false});
  CredentialAnswer answer = read_answer(items);
  g_list_free_full(items, g_object_unref);
  operation->done(std::move(answer));
}

struct WriteOperation : Operation {
  std::string secret;
};

void on_stored(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<WriteOperation> operation(static_cast<WriteOperation*>(data));
  GError* error = nullptr;
  if (!secret_service_store_finish(nullptr, result, &error)) {
    // A write fails when the keyring it needs is locked, or was to be created and the player dismissed
    // its password prompt (libsecret then reports only that no keyring is there, in a form that depends
    // on the service). Each is counted as a dismissal: asking again would only bring the prompt back.
    return operation->done({take_failure(error), true});
  }
  operation->done({std::optional<std::string>(std::move(operation->secret)), false});
}

class SecretServiceStore final : public CredentialStore {
 public:
  void read(std::string_view service, std::string_view account, CredentialCallback done) override {
    auto* operation = new Operation{std::string(service), std::string(account), std::move(done)};
    GHashTable* attributes = operation->attributes();
    secret_service_search(nullptr, entry_schema(), attributes,
                          static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr,
                          on_searched, operation);
    g_hash_table_unref(attributes);
  }

  void write(std::string_view service, std::string_view account, std::string secret, CredentialCallback done) override {
    auto* operation =
        new WriteOperation{{std::string(service), std::string(account), std::move(done)}, std::move(secret)};
    GHashTable* attributes = operation->attributes();
    SecretValue* value =
        secret_value_new(operation->secret.data(), static_cast<gssize>(operation->secret.size()), "text/plain");
    secret_service_store(nullptr, entry_schema(), attributes, SECRET_COLLECTION_DEFAULT, entry_label, value, nullptr,
                         on_stored, operation);
    secret_value_unref(value);
    g_hash_table_unref(attributes);
  }
};

}  // namespace

CredentialStore& secret_service_store() {
  static SecretServiceStore* store = new SecretServiceStore;
  return *store;
}

}  // namespace zephlora
