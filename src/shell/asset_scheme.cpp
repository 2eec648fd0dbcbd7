#include "shell/asset_scheme.h"

#include <fcntl.h>
#include <gio/gunixinputstream.h>
#include <sys/stat.h>

#include <string>

#include "shell/app_context.h"
#include "shell/scheme_response.h"

namespace zephlora::shell {
namespace {

/// The still-encoded path part of an asset address, or empty when the address is not one of ours.
std::string address_path(const char* uri) {
  std::string address = uri ? uri : "";
  std::string prefix = asset_origin;
  if (address.rfind(prefix, 0) != 0) return {};
  std::string rest = address.substr(prefix.size());
  rest = rest.substr(0, rest.find_first_of("?#"));
  return rest;
}

void serve_asset(WebKitURISchemeRequest* request, gpointer data) {
  const auto& grants = *static_cast<const AssetGrants*>(data);
  auto file = grants.resolve(address_path(webkit_uri_scheme_request_get_uri(request)));
  if (!file.ok()) {
    respond_with_status(request, 403, "Forbidden");
    return;
  }
  int fd = ::open(file->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    respond_with_status(request, 403, "Forbidden");
    return;
  }
  GInputStream* stream = g_unix_input_stream_new(fd, TRUE);
  respond_with_stream(request, stream, info.st_size, {asset_content_type(*file), ""});
  g_object_unref(stream);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const AssetGrants& grants) {
  webkit_web_context_register_uri_scheme(context, asset_scheme, serve_asset, const_cast<AssetGrants*>(&grants),
                                         nullptr);
}

}  // namespace zephlora::shell
