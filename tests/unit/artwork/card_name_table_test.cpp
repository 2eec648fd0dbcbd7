// The host's name index: lower-cased names, each card's identical names counted once, and ambiguity that
// also arises within one card.
#include "artwork/card_name_table.h"

#include <gtest/gtest.h>

#include "artwork/game_data.h"

namespace zephlora {
namespace {

TEST(CardNameIndex, LowerCasedNamesWithAmbiguityForGood) {
  const CardNameTable table = {
      {"na_01_a_o_n_1", {"가나", "あい", "Foo"}},
      {"na_01_a_o_n_2", {"Same", "Same", ""}},       // one name twice: counted once
      {"na_01_a_o_n_3", {"Case", "case", "Other"}},  // two names that lower alike: ambiguous
      {"na_01_a_o_n_4", {"다라", "", "FOO"}},        // shares "foo" with the first card
      {"na_01_a_o_n_5", {"Ä", "", ""}},
  };
  const CardNameIndex index = build_card_name_index(table);
  EXPECT_EQ(index.at("가나"), "na_01_a_o_n_1");
  EXPECT_EQ(index.at("same"), "na_01_a_o_n_2");
  EXPECT_EQ(index.at("other"), "na_01_a_o_n_3");
  EXPECT_EQ(index.at("case"), std::nullopt);
  EXPECT_EQ(index.at("foo"), std::nullopt);
  EXPECT_EQ(index.at("ä"), "na_01_a_o_n_5");
  EXPECT_FALSE(index.contains(""));
  EXPECT_FALSE(index.contains("Same"));
}

TEST(CardNameIndex, TheEmbeddedTableReadsWithEveryCard) {
  auto table = parse_card_name_table(card_names_json());
  ASSERT_TRUE(table.ok()) << table.error();
  EXPECT_EQ(table->size(), 786u);
  EXPECT_FALSE(parse_card_name_table("{\"x\": [1, 2]}").ok());
  EXPECT_FALSE(parse_card_name_table("[").ok());
}

}  // namespace
}  // namespace zephlora
