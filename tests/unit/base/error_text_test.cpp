// Failures of system calls: the texts the page reads, and the errno value a caller tells errors apart by.
#include "base/error_text.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zephlora {
namespace {

TEST(ErrnoFailure, CarriesTheValueWithTheTextWithOrWithoutThePath) {
  const Failure plain = errno_failure(ENOENT);
  EXPECT_EQ(plain.text, "No such file or directory");
  EXPECT_EQ(plain.error_number, ENOENT);

  const Failure at_path = errno_failure(EACCES, "/data/a \"b\".tmp");
  EXPECT_EQ(at_path.text, "Permission denied at path \"/data/a \\\"b\\\".tmp\"");
  EXPECT_EQ(at_path.error_number, EACCES);

  EXPECT_EQ(Failure{"Unknown replay"}.error_number, 0);  // a failure of no system call
}

Result<int> passes_up(Result<int> first, Status second) {
  ZEPHLORA_TRY_AS(value, std::move(first));
  ZEPHLORA_TRY(std::move(second));
  return *value + 1;
}

TEST(PassFailureUp, TheFirstFailureReturnsAsItIsAndSuccessGoesOn) {
  const auto first = passes_up(errno_failure(EEXIST), Failure{"later"});
  ASSERT_FALSE(first.ok());
  EXPECT_EQ(first.error(), "File exists");
  EXPECT_EQ(first.failure().error_number, EEXIST);
  EXPECT_EQ(passes_up(1, Failure{"later"}).error(), "later");
  EXPECT_EQ(*passes_up(1, success()), 2);
}

}  // namespace
}  // namespace zephlora
