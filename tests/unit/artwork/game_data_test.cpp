// The host's embedded game-data copies hold exactly the entries of the one source in data/, in order.
#include "artwork/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_folder.h"

namespace {

// TEST_SOURCE_DIR has to be a path supplied by the build. Reading from the source tree gives the
// tests an independent text to hold the embedded copy against.
std::string read_source(const std::string& name) {
  return zephlora::testing::read_file(std::filesystem::path(TEST_SOURCE_DIR) / "data" / name);
}

TEST(GameData, CardNameDocumentEqualsTheSourceEntryByEntryInOrder) {
  // Both sides are parsed as ordered_json because plain nlohmann::json sorts object keys, so a
  // reordered embedded copy would still compare equal.
  const auto embedded = nlohmann::ordered_json::parse(zephlora::card_names_json());
  const auto source = nlohmann::ordered_json::parse(read_source("card-names.json"));
  ASSERT_TRUE(embedded.is_object());
  EXPECT_EQ(embedded.size(), 786u);
  EXPECT_EQ(embedded, source);  // ordered_json compares member order too
  int empty_english = 0;
  for (const auto& [key, names] : embedded.items()) {
    // This has to be an ASSERT: the next line indexes names[2], which a shorter array does not
    // have.
    ASSERT_TRUE(names.is_array() && names.size() == 3) << key;
    if (names[2].get<std::string>().empty()) ++empty_english;
  }
  EXPECT_EQ(empty_english, 4);
}

TEST(GameData, PortraitDocumentHoldsThe53FacePoints) {
  const auto embedded = nlohmann::ordered_json::parse(zephlora::portraits_json());
  EXPECT_EQ(embedded, nlohmann::ordered_json::parse(read_source("portraits.json")));
  ASSERT_EQ(embedded.size(), 53u);
  EXPECT_EQ(embedded["01"], nlohmann::ordered_json::array({36, 16}));
  EXPECT_EQ(embedded["26_o3"], nlohmann::ordered_json::array({36, 25}));
  // The key "26_o3" does not imply its stem: no plain "26" entry exists.
  EXPECT_FALSE(embedded.contains("26"));
}

TEST(GameData, AliasPairAndFixedPortraitEntriesMatchTheSource) {
  const auto extras = nlohmann::json::parse(read_source("art-extras.json"));
  EXPECT_EQ(zephlora::card_alias_source(), extras["aliasSource"].get<std::string>());
  EXPECT_EQ(zephlora::card_alias_target(), extras["aliasTarget"].get<std::string>());
  const auto names = nlohmann::json::parse(zephlora::card_names_json());
  EXPECT_FALSE(names.contains(std::string(zephlora::card_alias_source())));
  EXPECT_TRUE(names.contains(std::string(zephlora::card_alias_target())));

  const auto entries = zephlora::portrait_fixed_entries();
  // Equal counts, together with the lookup by id below, rule out an entry missing on either side
  // as long as the ids differ. An id unknown to the source yields null, and get<std::string>()
  // then throws, which fails the test.
  ASSERT_EQ(entries.size(), extras["portraitEntries"].size());
  for (const auto& entry : entries) {
    EXPECT_EQ(entry.entry, extras["portraitEntries"][std::string(entry.id)].get<std::string>());
    // The checked prefix takes 19 of the 41 characters, which leaves 22 for the file name.
    EXPECT_EQ(entry.entry.size(), 41u);
    EXPECT_TRUE(entry.entry.starts_with("kestrava_re/tarots/"));
  }
}

}  // namespace
