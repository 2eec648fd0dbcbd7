// The replay-file test: the name's extension alone decides.
#include "replays/replay_file.h"

#include <gtest/gtest.h>

#include "support/print_case.h"

namespace zephlora {
namespace {

struct ReplayName {
  const char* path;
  bool is_replay;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The path is
// written as quoted ASCII because some cases hold bytes that are not valid UTF-8.
void PrintTo(const ReplayName& name, std::ostream* out) {
  testing::print_quoted_ascii(name.path, *out);
  *out << (name.is_replay ? " is a replay" : " is not a replay");
}

class IsReplayFile : public ::testing::TestWithParam<ReplayName> {};

TEST_P(IsReplayFile, LooksOnlyAtTheExtension) {
  EXPECT_EQ(is_replay_file(GetParam().path), GetParam().is_replay) << GetParam().path;
}

// A trailing "/" or "/." is ignored, so "y.reply/." counts by its last real component, while
// "x.reply/.." ends in ".." and does not. A name that is only ".reply" has no extension. Case is
// folded, but a trailing space or another letter makes a different extension.
INSTANTIATE_TEST_SUITE_P(
    Names, IsReplayFile,
    ::testing::Values(ReplayName{"x.reply", true}, ReplayName{"x.REPLY", true}, ReplayName{"x.Reply", true},
                      ReplayName{"a.tar.reply", true}, ReplayName{"/data/imports/AB12.reply", true},
                      ReplayName{"/data/y.reply/", true}, ReplayName{"y.reply/.", true}, ReplayName{".reply", false},
                      ReplayName{"dir/.reply", false}, ReplayName{"x.reply.bak", false}, ReplayName{"x.replay", false},
                      ReplayName{"x.reply ", false}, ReplayName{"x.", false}, ReplayName{"x", false},
                      ReplayName{"x.reply/..", false}, ReplayName{"", false}, ReplayName{"/", false},
                      ReplayName{"x.r\xC3\xA9ply", false}, ReplayName{"x.\xFF\xFE", false}));

}  // namespace
}  // namespace zephlora
