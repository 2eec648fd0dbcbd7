/*
 * Checks the stamp text built from a file's length and last-write time, one table row per case.
 * The time is written in the largest unit that leaves a non-zero whole part, with trailing zeros
 * of the fraction dropped.
 */
#include "replays/replay_stamp.h"

#include <gtest/gtest.h>

namespace zephlora {
namespace {

struct StampCase {
  std::uint64_t length;
  std::int64_t seconds;
  std::uint32_t nanoseconds;
  const char* expected;
};

TEST(ReplayStamp, WritesLengthAndElapsedTimeInItsShortestUnit) {
  // 999'999'999 ns stays "999.999999ms" and is not rounded up to a second. Seconds are signed and
  // nanoseconds count forward from them, so -1 with 999'999'999 is still before 1970 and gives
  // None. The largest 64-bit length must print in full.
  const StampCase cases[] = {
      {512, 86, 123'456'700, "512:Some(86.1234567s)"},
      {512, 86, 0, "512:Some(86s)"},
      {512, 86, 500'000'000, "512:Some(86.5s)"},
      {512, 1, 1, "512:Some(1.000000001s)"},
      {512, 0, 250'000'000, "512:Some(250ms)"},
      {512, 0, 1'500'000, "512:Some(1.5ms)"},
      {512, 0, 1'000'001, "512:Some(1.000001ms)"},
      {512, 0, 999'999'999, "512:Some(999.999999ms)"},
      {512, 0, 999'999, "512:Some(999.999\xC2\xB5s)"},
      {512, 0, 1'500, "512:Some(1.5\xC2\xB5s)"},
      {512, 0, 1'000, "512:Some(1\xC2\xB5s)"},
      {512, 0, 999, "512:Some(999ns)"},
      {0, 0, 0, "0:Some(0ns)"},
      {0, 1'700'000'000, 100, "0:Some(1700000000.0000001s)"},
      {18'446'744'073'709'551'615u, 4'102'444'800, 0, "18446744073709551615:Some(4102444800s)"},
      {731, -1, 0, "731:None"},
      {731, -1, 999'999'999, "731:None"},  // one nanosecond before 1970
      {731, -86'400, 0, "731:None"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(replay_stamp(c.length, FileTime{c.seconds, c.nanoseconds}), c.expected)
        << c.length << " " << c.seconds << " " << c.nanoseconds;
  }
}

}  // namespace
}  // namespace zephlora
