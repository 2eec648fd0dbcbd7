// The command `sharing_key` against a real Secret Service (gnome-keyring on a private D-Bus session, see
// scripts/with-desktop.sh), and the text it answers when no Secret Service can be reached.
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>

#include "sharing/sharing_key.h"
#include "support/fake_shell_services.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

constexpr std::string_view child_flag = "--print-sharing-key-reply";

/// How another program would find the entry: by its two attributes alone.
const SecretSchema* lookup_schema() {
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "test.zephlora.Lookup";
    made.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    made.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    made.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

#define ENTRY_ATTRIBUTES "service", "org.kestrava.tracker", "account", "replay-signing-key", nullptr

/// The entry's secret as the Secret Service holds it; none when there is no entry.
std::optional<std::string> stored_secret() {
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_sync(lookup_schema(), nullptr, &error, ENTRY_ATTRIBUTES);
  EXPECT_EQ(error, nullptr) << error->message;
  g_clear_error(&error);
  if (secret == nullptr) return std::nullopt;
  std::string text = secret;
  secret_password_free(secret);
  return text;
}

/// How many items carry the entry's attributes.
int entry_count() {
  GError* error = nullptr;
  GList* items = secret_password_search_sync(lookup_schema(), SECRET_SEARCH_ALL, nullptr, &error, ENTRY_ATTRIBUTES);
  EXPECT_EQ(error, nullptr) << error->message;
  g_clear_error(&error);
  int count = static_cast<int>(g_list_length(items));
  g_list_free_full(items, g_object_unref);
  return count;
}

void remove_entries() {
  GError* error = nullptr;
  while (secret_password_clear_sync(lookup_schema(), nullptr, &error, ENTRY_ATTRIBUTES)) {
  }
  ASSERT_EQ(error, nullptr) << error->message;
}

Reply call_sharing_key(const nlohmann::json& settings, const nlohmann::json& arguments) {
  Store store;
  store.settings = settings;
  testing::FakeShellServices shell;
  CommandContext context{store, shell};
  // The store answers on this thread's main context, as it does on the window's thread.
  std::optional<Reply> reply;
  sharing_key_command(context, Request{"sharing_key", arguments}, [&](Reply answer) { reply = std::move(answer); });
  while (!reply) g_main_context_iteration(nullptr, TRUE);
  return std::move(*reply);
}

/// The reply as one line: the JSON of a success, or "failure: " and the text.
std::string describe(const Reply& reply) {
  if (const auto* failure = std::get_if<Failure>(&reply)) return "failure: " + failure->text;
  return std::get<nlohmann::json>(reply).dump();
}

const nlohmann::json sharing_on = {{"ShareReplays", true}};
const nlohmann::json sharing_off = {{"ShareReplays", false}};

class SharingKeyKeyring : public ::testing::Test {
 protected:
  void SetUp() override {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    ASSERT_NE(service, nullptr) << "no Secret Service (run inside scripts/with-desktop.sh): " << error->message;
    g_object_unref(service);
    remove_entries();
  }
  void TearDown() override { remove_entries(); }
};

TEST_F(SharingKeyKeyring, WithoutConsentRefusesAndCreatesNoEntry) {
  for (const auto& settings : {nlohmann::json{{"ShareReplays", nullptr}}, sharing_off, nlohmann::json{{"Zoom", 100}}}) {
    for (const auto& arguments : {nlohmann::json{{"newKey", nullptr}}, nlohmann::json{{"newKey", "offered"}}}) {
      EXPECT_EQ(describe(call_sharing_key(settings, arguments)), "failure: Sharing disabled")
          << settings.dump() << arguments.dump();
    }
  }
  EXPECT_EQ(stored_secret(), std::nullopt);
}

TEST_F(SharingKeyKeyring, EntryAbsentAndNoKeyOfferedRepliesNullAndStaysAbsent) {
  for (const auto& arguments : {nlohmann::json{{"newKey", nullptr}}, nlohmann::json::object()}) {
    EXPECT_EQ(describe(call_sharing_key(sharing_on, arguments)), "null") << arguments.dump();
  }
  EXPECT_EQ(entry_count(), 0);
}

TEST_F(SharingKeyKeyring, EntryAbsentStoresTheOfferedKey) {
  const std::string key = R"({"crv":"P-256","d":"dd","ext":true,"key_ops":["sign"],"kty":"EC","x":"xx","y":"yy"})";
  EXPECT_EQ(describe(call_sharing_key(sharing_on, {{"newKey", key}})), nlohmann::json(key).dump());
  EXPECT_EQ(stored_secret(), key);
  EXPECT_EQ(entry_count(), 1);
}

TEST_F(SharingKeyKeyring, StoredKeyIsNeverReplaced) {
  ASSERT_EQ(describe(call_sharing_key(sharing_on, {{"newKey", "first"}})), "\"first\"");
  EXPECT_EQ(describe(call_sharing_key(sharing_on, {{"newKey", "second"}})), "\"first\"");
  EXPECT_EQ(describe(call_sharing_key(sharing_on, {{"newKey", nullptr}})), "\"first\"");
  EXPECT_EQ(stored_secret(), "first");
  EXPECT_EQ(entry_count(), 1);
}

TEST_F(SharingKeyKeyring, TurningSharingOffAndOnGivesTheSameKeyBack) {
  ASSERT_EQ(describe(call_sharing_key(sharing_on, {{"newKey", "first"}})), "\"first\"");
  EXPECT_EQ(describe(call_sharing_key(sharing_off, {{"newKey", nullptr}})), "failure: Sharing disabled");
  EXPECT_EQ(describe(call_sharing_key(sharing_on, {{"newKey", "second"}})), "\"first\"");
  EXPECT_EQ(stored_secret(), "first");
}

// libsecret keeps one connection per process, so the unreachable service is tried in a child process of
// this binary whose session bus address leads nowhere.
TEST(SharingKeyWithoutSecretService, FailsWithTheConnectionErrorsText) {
  testing::TempFolder scratch;
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string bus = "unix:path=" + (scratch / "no-bus").string();
  gchar** environment = g_environ_setenv(g_get_environ(), "DBUS_SESSION_BUS_ADDRESS", bus.c_str(), TRUE);
  gchar* argv[] = {self.data(), const_cast<gchar*>(child_flag.data()), nullptr};
  gchar* output = nullptr;
  gint status = 0;
  GError* error = nullptr;
  ASSERT_TRUE(
      g_spawn_sync(nullptr, argv, environment, G_SPAWN_DEFAULT, nullptr, nullptr, &output, nullptr, &status, &error))
      << error->message;
  g_strfreev(environment);
  std::string printed = output;
  g_free(output);
  EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr));
  EXPECT_EQ(printed, "failure: Could not connect: No such file or directory\n");
}

/// The child's part: one call with sharing on and a key offered; prints the reply.
int print_reply() {
  std::cout << describe(call_sharing_key(sharing_on, {{"newKey", "offered"}})) << "\n";
  return 0;
}

}  // namespace
}  // namespace zephlora

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == zephlora::child_flag) return zephlora::print_reply();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
