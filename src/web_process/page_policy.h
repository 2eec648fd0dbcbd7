#pragma once
// What the shell serves with the embedded page: its content-security policy and its content types.
#include <string>
#include <string_view>

namespace zephlora {

/// The page's content-security policy. `page_origin` is the page's own origin, `asset_scheme` the scheme
/// of granted local files, `sharing_origin` the replay-sharing service's HTTPS origin.
std::string page_security_policy(std::string_view page_origin, std::string_view asset_scheme,
                                 std::string_view sharing_origin);

/// The Content-Type of one of the page's files, by its extension.
std::string page_content_type(std::string_view file_path);

}  // namespace zephlora
