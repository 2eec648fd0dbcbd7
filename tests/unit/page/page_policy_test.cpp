/*
 * Pins the whole Content-Security-Policy text built from the page's origin, the asset scheme and
 * the share address.
 */
#include "page/page_policy.h"

#include <gtest/gtest.h>

namespace zephlora {
namespace {

TEST(PageSecurityPolicy, AllowsOnlyTheOriginsThePageUses) {
  std::string policy = page_security_policy("zephlora://localhost", "zephlora-asset", "https://share.example");
  // The share address appears under connect-src alone, and 'unsafe-inline' under style-src alone,
  // so inline scripts stay blocked.
  EXPECT_EQ(policy,
            "default-src 'self' zephlora://localhost; "
            "connect-src 'self' zephlora://localhost zephlora-asset: zephlora-asset://localhost "
            "https://share.example data:; "
            "img-src 'self' zephlora://localhost zephlora-asset: zephlora-asset://localhost data: blob:; "
            "style-src 'self' zephlora://localhost 'unsafe-inline'; "
            "font-src 'self' zephlora://localhost data:; "
            "worker-src 'self' zephlora://localhost; "
            "script-src 'self' zephlora://localhost");
}

}  // namespace
}  // namespace zephlora
