// The sharing-key command against a stand-in credential store: the consent gate, the settings lock, the
// entry's two states and the store's error texts. The same cases against a real Secret Service are in
// tests/sharing.
#include <gtest/gtest.h>

#include "main/application_id.h"
#include "main/sharing_key.h"
#include "support/fake_shell_services.h"

namespace zephlora {
namespace {

/// An in-memory credential store; each operation can be made to fail with a text.
struct FakeCredentials {
  // Empty stands for "no such entry". read() hands it on as a success, so an absent entry and a
  // failed read stay two different outcomes.
  std::optional<std::string> secret;
  // A text set here makes its stage fail: opening is checked in Harness::call, reading and writing
  // in FakeEntry.
  std::optional<std::string> open_failure, read_failure, write_failure;
  // Filled before open_failure is looked at, so an attempt that fails to open is listed too.
  std::vector<std::pair<std::string, std::string>> opened;  // service, account
  int writes = 0;
  std::function<void()> on_open;  // runs when the store is first touched
};

// The entry keeps no secret of its own, only a reference to the shared FakeCredentials. A key
// written through one entry is therefore seen by the entry that the next call opens.
class FakeEntry final : public CredentialEntry {
 public:
  explicit FakeEntry(FakeCredentials& credentials) : credentials_(credentials) {}
  Result<std::optional<std::string>> read() override {
    if (credentials_.read_failure) return Failure{*credentials_.read_failure};
    return credentials_.secret;
  }
  Status write(std::string_view secret) override {
    // The failure comes before any change, so a refused write leaves both the secret and the count
    // of writes as they were.
    if (credentials_.write_failure) return Failure{*credentials_.write_failure};
    credentials_.secret = std::string(secret);
    ++credentials_.writes;
    return success();
  }

 private:
  FakeCredentials& credentials_;
};

struct Harness {
  Store store;
  FakeCredentials credentials;

  explicit Harness(nlohmann::json settings) { store.settings = std::move(settings); }

  // Runs the command with an opener that hands out fake entries. The opener runs only if the
  // command calls it, so an empty `opened` afterwards shows that the store was left alone.
  Result<nlohmann::json> call(std::optional<std::string> new_key) {
    return hand_out_sharing_key(store, new_key, [&](std::string_view service, std::string_view account)
                                                    -> Result<std::unique_ptr<CredentialEntry>> {
      // The hook runs first, so it sees the state of the program at the very moment the command
      // reaches for the store.
      if (credentials.on_open) credentials.on_open();
      credentials.opened.emplace_back(service, account);
      if (credentials.open_failure) return Failure{*credentials.open_failure};
      return std::unique_ptr<CredentialEntry>(std::make_unique<FakeEntry>(credentials));
    });
  }
};

const nlohmann::json sharing_on = {{"Language", "system"}, {"ShareReplays", true}, {"Zoom", 100}};

TEST(SharingKey, RefusesUnlessShareReplaysIsTheBooleanTrueAndLeavesTheStoreAlone) {
  // Consent counts only as a boolean true in an object: the string "true" and the number 1 are
  // refused like a missing, null or false value, and so are settings that are an array or a bare
  // true.
  const std::vector<nlohmann::json> refusing = {
      {{"ShareReplays", nullptr}},
      {{"ShareReplays", false}},
      {{"Zoom", 100}},
      {{"ShareReplays", "true"}},
      {{"ShareReplays", 1}},
      nlohmann::json::array({true}),
      nlohmann::json(true),
  };
  for (const auto& settings : refusing) {
    // Each setting is tried without and with an offered key, since only an offered key could lead
    // to a write.
    for (std::optional<std::string> new_key : {std::optional<std::string>{}, std::optional<std::string>{"key"}}) {
      Harness harness(settings);
      auto reply = harness.call(new_key);
      ASSERT_FALSE(reply.ok()) << settings.dump();
      EXPECT_EQ(reply.error(), "Sharing disabled") << settings.dump();
      // Stricter than looking at the secret alone: the entry must not even have been opened.
      EXPECT_TRUE(harness.credentials.opened.empty()) << settings.dump();
      EXPECT_FALSE(harness.credentials.secret.has_value());
    }
  }
}

TEST(SharingKey, OpensTheEntryOfTheProgramsIdentifierWithTheSettingsLockReleased) {
  Harness harness(sharing_on);
  // Starts as false, so the test also fails if the hook never runs.
  bool lock_free = false;
  harness.credentials.on_open = [&] {
    lock_free = harness.store.settings_lock.try_lock();
    // The probe gives the lock back at once, so that the command can still take it after the
    // opening.
    if (lock_free) harness.store.settings_lock.unlock();
  };
  ASSERT_TRUE(harness.call(std::nullopt).ok());
  EXPECT_TRUE(lock_free);
  // Must stop the test when it fails, as the next lines index the first element.
  ASSERT_EQ(harness.credentials.opened.size(), 1u);
  EXPECT_EQ(harness.credentials.opened[0].first, "org.kestrava.tracker");
  EXPECT_EQ(harness.credentials.opened[0].second, "replay-signing-key");
}

TEST(SharingKey, EntryAbsentAndNoKeyOfferedRepliesNullAndWritesNothing) {
  Harness harness(sharing_on);
  auto reply = harness.call(std::nullopt);
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_TRUE(reply->is_null());
  EXPECT_EQ(harness.credentials.writes, 0);
}

TEST(SharingKey, EntryAbsentStoresTheOfferedKeyAndRepliesWithIt) {
  Harness harness(sharing_on);
  // The key is itself JSON text, yet the reply is compared as a string: the command passes it on
  // as it came and does not parse it into an object.
  auto reply = harness.call("{\"kty\":\"EC\"}");
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(*reply, "{\"kty\":\"EC\"}");
  EXPECT_EQ(harness.credentials.secret, "{\"kty\":\"EC\"}");
}

TEST(SharingKey, StoredKeyIsRepliedAndNeverReplaced) {
  Harness harness(sharing_on);
  harness.credentials.secret = "stored";
  // Both rounds share one harness, so the checks after the loop cover the call without a key and
  // the call with a different one.
  for (std::optional<std::string> new_key : {std::optional<std::string>{}, std::optional<std::string>{"other"}}) {
    auto reply = harness.call(new_key);
    ASSERT_TRUE(reply.ok()) << reply.error();
    EXPECT_EQ(*reply, "stored");
  }
  EXPECT_EQ(harness.credentials.writes, 0);
  EXPECT_EQ(harness.credentials.secret, "stored");
}

TEST(SharingKey, PassesTheStoresErrorTextsOnUnchanged) {
  enum class Stage { Open, Read, Write };
  // The stages build on each other: a read is reached only after a successful opening, and a write
  // only after a read that finds no entry.
  const std::pair<Stage, std::string> cases[] = {
      {Stage::Open, "Could not connect: No such file or directory"},
      {Stage::Read, "Cannot get secret of a locked object"},
      {Stage::Write, "No such secret collection at path: /"},
  };
  for (const auto& [stage, text] : cases) {
    // A fresh harness for each case, so that exactly one stage fails.
    Harness harness(sharing_on);
    (stage == Stage::Open ? harness.credentials.open_failure
     : stage == Stage::Read ? harness.credentials.read_failure
                            : harness.credentials.write_failure) = text;
    // A key has to be offered here, or the write stage would not be reached.
    auto reply = harness.call("key");
    ASSERT_FALSE(reply.ok()) << text;
    EXPECT_EQ(reply.error(), text);
    EXPECT_FALSE(harness.credentials.secret.has_value()) << text;
  }
}

TEST(SharingKeyCommand, BindsNewKeyAndRefusesWithoutConsentBeforeTouchingTheStore) {
  Store store;
  store.settings = {{"ShareReplays", false}};
  testing::FakeShellServices shell;
  CommandContext context{store, shell};
  // A missing, a null and a string `newKey` all end in the consent error and not in an argument
  // error, which shows that all three are accepted as arguments.
  for (const auto& arguments : {nlohmann::json::object(), nlohmann::json{{"newKey", nullptr}},
                                nlohmann::json{{"newKey", "key"}}}) {
    Reply reply = sharing_key_command(context, Request{"sharing_key", arguments});
    ASSERT_TRUE(std::holds_alternative<Failure>(reply)) << arguments.dump();
    EXPECT_EQ(std::get<Failure>(reply).text, "Sharing disabled");
  }
  // Consent is still off here, yet the reply names the argument: arguments are checked before the
  // consent gate.
  Reply wrong = sharing_key_command(context, Request{"sharing_key", nlohmann::json{{"newKey", 5}}});
  ASSERT_TRUE(std::holds_alternative<Failure>(wrong));
  EXPECT_EQ(std::get<Failure>(wrong).text,
            "invalid args `newKey` for command `sharing_key`: invalid type: integer `5`, expected a string");
}

}  // namespace
}  // namespace zephlora
