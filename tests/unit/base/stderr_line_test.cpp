// Lines on standard error: every part, in order, nothing more.
#include "base/stderr_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "base/unique_fd.h"

namespace zephlora {
namespace {

/// What was written into a pipe, once its writing end is closed.
std::string drained(UniqueFd reading) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = ::read(reading.get(), buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  return text;
}

TEST(StderrLine, WritesEveryPartInOrderToStandardError) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  UniqueFd reading(ends[0]);
  UniqueFd saved(::dup(STDERR_FILENO));
  ::dup2(ends[1], STDERR_FILENO);
  ::close(ends[1]);
  const std::string long_part(3000, 'x');
  write_stderr("Run zephlora", ": ", std::string("cause"), "\n");
  write_stderr(std::string_view("second "), long_part, "", "\n");
  ::dup2(saved.get(), STDERR_FILENO);
  EXPECT_EQ(drained(std::move(reading)), "Run zephlora: cause\nsecond " + long_part + "\n");
}

TEST(StderrLine, AFailedWriteIsReported) {
  std::string text = "lost\n";
  iovec part{text.data(), text.size()};
  EXPECT_FALSE(write_parts(-1, std::span(&part, 1)));
}

}  // namespace
}  // namespace zephlora
