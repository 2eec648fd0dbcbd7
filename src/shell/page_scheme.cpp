#include "shell/page_scheme.h"

#include "shell/app_context.h"
#include "shell/scheme_response.h"
#include "web_process/page_policy.h"

namespace zephlora::shell {
namespace {

void serve_page_file(WebKitURISchemeRequest* request, gpointer data) {
  const auto& policy = *static_cast<const std::string*>(data);
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  // Resource names have no ".." or escapes of their own; a name that is not one of the files is refused.
  std::string resource = std::string(page_resource_prefix) + path;
  GBytes* bytes = g_resources_lookup_data(resource.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!bytes) {
    respond_with_status(request, 404, "Not found");
    return;
  }
  respond_with_bytes(request, bytes, {page_content_type(path), policy});
  g_bytes_unref(bytes);
}

}  // namespace

void register_page_scheme(WebKitWebContext* context, const std::string& security_policy) {
  auto* policy = new std::string(security_policy);
  webkit_web_context_register_uri_scheme(context, page_scheme, serve_page_file, policy,
                                         [](gpointer data) { delete static_cast<std::string*>(data); });
}

}  // namespace zephlora::shell
