// Temporary names: what writes and installer runs draw is what the sweep recognises, and nothing else.
#include "files/temporary_name.h"

#include <gtest/gtest.h>

namespace zephlora {
namespace {

TEST(TemporaryName, DrawnNamesAreRecognisedAndNoOthers) {
  for (int draw = 0; draw < 100; ++draw) {
    const std::string name = temporary_name();
    EXPECT_TRUE(is_temporary_name(name)) << name;
  }
  for (const char* other : {".tmp", ".tmp12345", ".tmp1234567", "tmpAbCdEf", ".TMPAbCdEf", ".tmpAb-dEf", ".tmpAb_dEf",
                            ".tmpAbcd\xC3\xA9", ".tmpAbCdE ", "x.tmpAbCdEf"}) {
    EXPECT_FALSE(is_temporary_name(other)) << other;
  }
}

}  // namespace
}  // namespace zephlora
