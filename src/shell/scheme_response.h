#pragma once
// Answers for our custom schemes. Every answer carries Access-Control-Allow-Origin for the page's origin
// and an explicit Content-Type; without the first, the page's cross-scheme fetches fail.
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

namespace zephlora::shell {

struct ResponseHeaders {
  std::string content_type;
  std::string security_policy;  // empty: no Content-Security-Policy header
};

/// Answers with a stream of `length` bytes (-1 when unknown) and status 200.
void respond_with_stream(WebKitURISchemeRequest* request, GInputStream* stream, gint64 length,
                         const ResponseHeaders& headers);
void respond_with_bytes(WebKitURISchemeRequest* request, GBytes* bytes, const ResponseHeaders& headers);

/// Answers with a status and a short plain text (404, 403, ...).
void respond_with_status(WebKitURISchemeRequest* request, int status, std::string_view text);

}  // namespace zephlora::shell
