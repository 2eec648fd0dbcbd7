/*
 * Builds and sends the replies to custom scheme requests. The public functions turn a stream,
 * bytes or a short text into a stream with a length, and respond() adds the status and headers and
 * finishes the request. Each function releases only the references it made itself, so a caller
 * still owns the stream or bytes it passed in.
 */
#include "shell/scheme_response.h"

#include "shell/app_context.h"

namespace zephlora::shell {
namespace {

void respond(WebKitURISchemeRequest* request, GInputStream* stream, gint64 length, int status,
             const ResponseHeaders& headers) {
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, headers.content_type.c_str());
  SoupMessageHeaders* fields = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(fields, "Access-Control-Allow-Origin", page_origin);
  soup_message_headers_replace(fields, "Content-Type", headers.content_type.c_str());
  // Makes WebKit keep to the declared type instead of guessing one from the content.
  soup_message_headers_replace(fields, "X-Content-Type-Options", "nosniff");
  soup_message_headers_replace(fields, "Cache-Control", "no-store");
  if (!headers.security_policy.empty())
    soup_message_headers_replace(fields, "Content-Security-Policy", headers.security_policy.c_str());
  webkit_uri_scheme_response_set_http_headers(response, fields);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

}  // namespace

void respond_with_stream(WebKitURISchemeRequest* request, GInputStream* stream, gint64 length,
                         const ResponseHeaders& headers) {
  respond(request, stream, length, 200, headers);
}

void respond_with_bytes(WebKitURISchemeRequest* request, GBytes* bytes, const ResponseHeaders& headers) {
  // The stream holds its own reference to the bytes, so the caller may release its own as soon as
  // this returns.
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  respond(request, stream, static_cast<gint64>(g_bytes_get_size(bytes)), 200, headers);
  g_object_unref(stream);
}

void respond_with_status(WebKitURISchemeRequest* request, int status, std::string_view text) {
  // Copies the text, so the view need only be valid during this call. The length counts bytes:
  // "Not found" gives 9.
  GBytes* bytes = g_bytes_new(text.data(), text.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  respond(request, stream, static_cast<gint64>(text.size()), status, {"text/plain; charset=utf-8", ""});
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace zephlora::shell
