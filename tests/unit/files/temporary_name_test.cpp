// Temporary names: what writes and installer runs draw is what the sweep recognises, and nothing else; a
// name that is taken is drawn again, up to a bound.
#include "files/temporary_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <thread>
#include <vector>

#include "base/error_text.h"

namespace zephlora {
namespace {

std::vector<std::string> draw_on_a_new_thread(int count) {
  std::vector<std::string> names;
  std::thread([&] {
    for (int draw = 0; draw < count; ++draw) names.push_back(temporary_name());
  }).join();
  return names;
}

TEST(TemporaryName, DrawnNamesAreRecognisedAndNoOthers) {
  for (const std::string& name : draw_on_a_new_thread(100)) EXPECT_TRUE(is_temporary_name(name)) << name;
  for (const char* other : {".tmp", ".tmp12345", ".tmp1234567", "tmpAbCdEf", ".TMPAbCdEf", ".tmpAb-dEf", ".tmpAb_dEf",
                            ".tmpAbcd\xC3\xA9", ".tmpAbCdE ", "x.tmpAbCdEf"}) {
    EXPECT_FALSE(is_temporary_name(other)) << other;
  }
}

TEST(TemporaryName, EachThreadDrawsItsOwnSequenceFromEveryCharacter) {
  // Two threads seeded alike (a fixed seed, a clock read twice in one tick) would draw the same names.
  const std::vector<std::string> first = draw_on_a_new_thread(1000);
  const std::vector<std::string> second = draw_on_a_new_thread(1000);
  EXPECT_NE(std::vector(first.begin(), first.begin() + 4), std::vector(second.begin(), second.begin() + 4));

  // 6000 drawn characters hold each of the 62 many times over unless the draw misses some.
  std::set<char> characters;
  for (const std::string& name : first) characters.insert(name.begin() + 4, name.end());
  EXPECT_EQ(characters.size(), 62u);
  EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 990u);
}

/// A stand-in for making the entry: each candidate is recorded and answered with the next errno of
/// `refusals` (0: the entry is made).
struct Taker {
  std::vector<int> refusals = {};
  std::vector<std::filesystem::path> offered = {};
  Status operator()(const std::filesystem::path& candidate) {
    const int refusal = offered.size() < refusals.size() ? refusals[offered.size()] : refusals.back();
    offered.push_back(candidate);
    if (refusal != 0) return errno_failure(refusal, candidate);
    return Unit{};
  }
};

TEST(TakeTemporaryName, ATakenNameIsDrawnAgainUntilOneIsFree) {
  Taker taker{.refusals = {EEXIST, EEXIST, EEXIST, 0}};
  auto taken = take_temporary_name("/data", ".part", std::ref(taker));
  ASSERT_TRUE(taken) << taken.failure().text;
  ASSERT_EQ(taker.offered.size(), 4u);
  EXPECT_EQ(*taken, taker.offered.back());
  for (const auto& candidate : taker.offered) {
    EXPECT_EQ(candidate.parent_path(), "/data");
    const std::string name = candidate.filename().string();
    ASSERT_TRUE(name.ends_with(".part")) << name;
    EXPECT_TRUE(is_temporary_name(name.substr(0, name.size() - 5))) << name;
  }
  EXPECT_EQ(std::set(taker.offered.begin(), taker.offered.end()).size(), 4u);
}

TEST(TakeTemporaryName, GivesUpAfterTheBoundWhenEveryNameIsTaken) {
  Taker taker{.refusals = {EEXIST}};
  auto taken = take_temporary_name("/data", "", std::ref(taker));
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.failure().text, "too many temporary files exist at path " + quoted_path("/data"));
  EXPECT_EQ(taker.offered.size(), static_cast<std::size_t>(temporary_name_tries));
}

TEST(TakeTemporaryName, AnotherErrorEndsAtTheFirstNameWithItsText) {
  Taker taker{.refusals = {EEXIST, EACCES}};
  auto taken = take_temporary_name("/data", "", std::ref(taker));
  ASSERT_FALSE(taken);
  ASSERT_EQ(taker.offered.size(), 2u);
  EXPECT_EQ(taken.failure().text, errno_failure(EACCES, taker.offered.back()).text);
  EXPECT_EQ(taken.failure().error_number, EACCES);
}

}  // namespace
}  // namespace zephlora
