// The sharing-key command against a stand-in credential store: the consent gate, the settings lock, the
// entry's two states and the store's error texts. The same cases against a real Secret Service are in
// tests/sharing.
#include "sharing/sharing_key.h"

#include <gtest/gtest.h>

#include "base/application_id.h"
#include "support/fake_shell_services.h"

namespace zephlora {
namespace {

/// An in-memory credential store that answers at once; each operation can be made to fail with a text,
/// or to end at a prompt the player dismissed.
struct FakeCredentials final : CredentialStore {
  // No value stands for an absent entry.
  std::optional<std::string> secret;
  std::optional<std::string> read_failure, write_failure;
  // Reported only together with a read or write failure. On its own it changes nothing, because
  // successful operations answer false.
  bool dismiss_prompts = false;
  std::vector<std::pair<std::string, std::string>> opened;  // service, account of every operation
  int writes = 0;
  // Runs before the operation is recorded and before its callback, so a test can observe the
  // caller's state at the moment the store is entered.
  std::function<void()> on_open;  // runs when the store is touched

  void read(std::string_view service, std::string_view account, CredentialCallback done) override {
    touch(service, account);
    // A failed read returns without looking at `secret`, so a stored key does not hide a planned
    // failure.
    if (read_failure) return done({Failure{*read_failure}, dismiss_prompts});
    done({secret, false});
  }
  void write(std::string_view service, std::string_view account, std::string text, CredentialCallback done) override {
    touch(service, account);
    if (write_failure) return done({Failure{*write_failure}, dismiss_prompts});
    // Copied here because `text` is moved into the reply below. A failed write returns earlier and
    // leaves both the secret and the count unchanged.
    secret = text;
    ++writes;
    done({std::optional<std::string>(std::move(text)), false});
  }

 private:
  void touch(std::string_view service, std::string_view account) {
    if (on_open) on_open();
    opened.emplace_back(service, account);
  }
};

// Keeps the settings, the credentials and the memory of a dismissed prompt together. Calls on one
// harness share all three, so a test of a fresh state needs a new harness.
struct Harness {
  Store store;
  FakeCredentials credentials;
  DismissedPrompt dismissed;

  explicit Harness(nlohmann::json settings) { store.settings = std::move(settings); }

  Result<nlohmann::json> call(std::optional<std::string> new_key) {
    // The callback writes into this local by reference, which works because the fake store answers
    // before hand_out_sharing_key returns. If no answer came, the expectation fails and a
    // substitute failure is returned, so that an empty optional is not read.
    std::optional<Result<nlohmann::json>> answer;
    hand_out_sharing_key(store, new_key, credentials, dismissed,
                         [&](Result<nlohmann::json> result) { answer.emplace(std::move(result)); });
    EXPECT_TRUE(answer.has_value());
    return answer ? std::move(*answer) : Result<nlohmann::json>(Failure{"no answer"});
  }
};

const nlohmann::json sharing_on = {{"Language", "system"}, {"ShareReplays", true}, {"Zoom", 100}};

TEST(SharingKey, RefusesUnlessShareReplaysIsTheBooleanTrueAndLeavesTheStoreAlone) {
  // Consent needs an object whose ShareReplays is the boolean true. The string "true", the number
  // 1, a missing entry and settings that are not an object at all count as no consent, without a
  // conversion or an exception.
  const std::vector<nlohmann::json> refusing = {
      {{"ShareReplays", nullptr}}, {{"ShareReplays", false}},     {{"Zoom", 100}},      {{"ShareReplays", "true"}},
      {{"ShareReplays", 1}},       nlohmann::json::array({true}), nlohmann::json(true),
  };
  for (const auto& settings : refusing) {
    // Offering a key must not get round the refusal, so each setting is tried with and without
    // one.
    for (std::optional<std::string> new_key : {std::optional<std::string>{}, std::optional<std::string>{"key"}}) {
      Harness harness(settings);
      auto reply = harness.call(new_key);
      ASSERT_FALSE(reply.ok()) << settings.dump();
      EXPECT_EQ(reply.error(), "Sharing disabled") << settings.dump();
      // Not even a read was attempted, so a refused call cannot raise a prompt from the store.
      EXPECT_TRUE(harness.credentials.opened.empty()) << settings.dump();
      EXPECT_FALSE(harness.credentials.secret.has_value());
    }
  }
}

TEST(SharingKey, OpensTheEntryOfTheProgramsIdentifierWithTheSettingsLockReleased) {
  Harness harness(sharing_on);
  bool lock_free = false;
  harness.credentials.on_open = [&] {
    // Runs inside the store's read. Taking the lock succeeds only if it has been released by then,
    // and it is given back at once so that later users of the settings are not blocked.
    lock_free = harness.store.settings_lock.try_lock();
    if (lock_free) harness.store.settings_lock.unlock();
  };
  ASSERT_TRUE(harness.call(std::nullopt).ok());
  EXPECT_TRUE(lock_free);
  ASSERT_EQ(harness.credentials.opened.size(), 1u);  // a read only: nothing offered, nothing written
  EXPECT_EQ(harness.credentials.opened[0].first, "org.kestrava.tracker");
  EXPECT_EQ(harness.credentials.opened[0].second, "replay-signing-key");
}

TEST(SharingKey, EntryAbsentAndNoKeyOfferedRepliesNullAndWritesNothing) {
  Harness harness(sharing_on);
  auto reply = harness.call(std::nullopt);
  ASSERT_TRUE(reply.ok()) << reply.error();
  // An absent entry is a successful null, which the caller can tell apart from a failure.
  EXPECT_TRUE(reply->is_null());
  EXPECT_EQ(harness.credentials.writes, 0);
}

TEST(SharingKey, EntryAbsentStoresTheOfferedKeyAndRepliesWithIt) {
  Harness harness(sharing_on);
  auto reply = harness.call("{\"kty\":\"EC\"}");
  ASSERT_TRUE(reply.ok()) << reply.error();
  // The key is passed as plain text: the reply is a JSON string holding these characters, not a
  // parsed object.
  EXPECT_EQ(*reply, "{\"kty\":\"EC\"}");
  EXPECT_EQ(harness.credentials.secret, "{\"kty\":\"EC\"}");
}

TEST(SharingKey, StoredKeyIsRepliedAndNeverReplaced) {
  Harness harness(sharing_on);
  harness.credentials.secret = "stored";
  // Both rounds use the same harness, so the second also shows that the first left the entry in
  // place.
  for (std::optional<std::string> new_key : {std::optional<std::string>{}, std::optional<std::string>{"other"}}) {
    auto reply = harness.call(new_key);
    ASSERT_TRUE(reply.ok()) << reply.error();
    EXPECT_EQ(*reply, "stored");
  }
  // The value alone would not reveal a rewrite with the same text, so the write count is checked
  // as well.
  EXPECT_EQ(harness.credentials.writes, 0);
  EXPECT_EQ(harness.credentials.secret, "stored");
}

TEST(SharingKey, PassesTheStoresErrorTextsOnUnchanged) {
  enum class Stage { Read, Write };
  const std::pair<Stage, std::string> cases[] = {
      {Stage::Read, "Could not connect: No such file or directory"},
      {Stage::Read, "Cannot get secret of a locked object"},
      {Stage::Write, "No such secret collection at path: /"},
  };
  for (const auto& [stage, text] : cases) {
    Harness harness(sharing_on);
    (stage == Stage::Read ? harness.credentials.read_failure : harness.credentials.write_failure) = text;
    // A key is offered in each case because the write is reached only after a read finds no entry
    // and there is something to store.
    auto reply = harness.call("key");
    ASSERT_FALSE(reply.ok()) << text;
    EXPECT_EQ(reply.error(), text);
    // A failed write must not leave the offered key behind as if it had been stored.
    EXPECT_FALSE(harness.credentials.secret.has_value()) << text;
  }
}

TEST(SharingKeyCommand, BindsNewKeyAndRefusesWithoutConsentBeforeTouchingTheStore) {
  Store store;
  store.settings = {{"ShareReplays", false}};
  testing::FakeShellServices shell;
  CommandContext context{store, shell};
  const auto call = [&](const nlohmann::json& arguments) {
    std::optional<Reply> reply;
    sharing_key_command(context, Request{"sharing_key", arguments}, [&](Reply answer) { reply = std::move(answer); });
    EXPECT_TRUE(reply.has_value()) << arguments.dump();  // a refusal answers at once
    return reply ? std::move(*reply) : Reply(Failure{"no answer"});
  };
  for (const auto& arguments :
       {nlohmann::json::object(), nlohmann::json{{"newKey", nullptr}}, nlohmann::json{{"newKey", "key"}}}) {
    Reply reply = call(arguments);
    ASSERT_TRUE(std::holds_alternative<Failure>(reply)) << arguments.dump();
    EXPECT_EQ(std::get<Failure>(reply).text, "Sharing disabled");
  }
  // Sharing is still off here, yet the reply names the argument: binding comes before the consent
  // check, so a wrong type is reported first.
  Reply wrong = call(nlohmann::json{{"newKey", 5}});
  ASSERT_TRUE(std::holds_alternative<Failure>(wrong));
  EXPECT_EQ(std::get<Failure>(wrong).text,
            "invalid args `newKey` for command `sharing_key`: invalid type: integer `5`, expected a string");
}

TEST(SharingKey, ADismissedPromptIsNotShownAgainUntilSharingIsTurnedOnAgain) {
  // The prompt can be dismissed while reading or while writing, and both must be remembered.
  for (const bool at_write : {false, true}) {
    Harness harness(sharing_on);
    harness.credentials.dismiss_prompts = true;
    (at_write ? harness.credentials.write_failure : harness.credentials.read_failure) =
        "Cannot get secret of a locked object";
    auto first = harness.call("key");
    ASSERT_FALSE(first.ok());
    // One operation if the read was dismissed; two if the read found nothing and the write was
    // dismissed. The retries are compared with this count.
    const std::size_t asked = harness.credentials.opened.size();

    // The sharing client retries: the store is not asked again, and the same text comes back.
    for (int retry = 0; retry < 3; ++retry) {
      auto again = harness.call("key");
      ASSERT_FALSE(again.ok());
      EXPECT_EQ(again.error(), first.error());
    }
    EXPECT_EQ(harness.credentials.opened.size(), asked) << at_write;

    // Sharing still refuses first when consent is gone.
    harness.store.settings["ShareReplays"] = false;
    // The consent check comes before the remembered dismissal, otherwise this call would return
    // the old store error.
    EXPECT_EQ(harness.call("key").error(), "Sharing disabled");

    // Turned on again (or a restart, which starts with no memory): the store is asked again.
    harness.dismissed.forget();
    harness.store.settings["ShareReplays"] = true;
    harness.credentials.read_failure.reset();
    harness.credentials.write_failure.reset();
    auto asked_again = harness.call("key");
    ASSERT_TRUE(asked_again.ok()) << asked_again.error();
    // The entry is still absent after the dismissals, so this call reads, finds nothing, writes
    // the offered key and replies with it.
    EXPECT_EQ(*asked_again, "key");
    EXPECT_GT(harness.credentials.opened.size(), asked);
  }
}

TEST(SharingKey, AFailureWithoutAPromptIsTriedAgainNextTime) {
  Harness harness(sharing_on);
  // dismiss_prompts stays false, so this failure was not the player's choice and must not be
  // remembered.
  harness.credentials.read_failure = "Could not connect: No such file or directory";
  ASSERT_FALSE(harness.call(std::nullopt).ok());
  harness.credentials.read_failure.reset();
  auto retried = harness.call(std::nullopt);
  ASSERT_TRUE(retried.ok()) << retried.error();
  // One read per call: the second call went to the store again, and without an offered key neither
  // call went on to write.
  EXPECT_EQ(harness.credentials.opened.size(), 2u);
}

}  // namespace
}  // namespace zephlora
