#pragma once
// Serves the embedded page's files from the executable's resources under our own scheme.
#include <webkit2/webkit2.h>

#include <string>

namespace zephlora::shell {

/// Registers the page scheme on `context`; every page file is served with `security_policy`.
void register_page_scheme(WebKitWebContext* context, const std::string& security_policy);

}  // namespace zephlora::shell
