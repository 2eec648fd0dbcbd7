/*
 * Prepares the WebKit context in two steps: default_web_context_options() works out the folders
 * and can fail, then make_web_context() builds the context from them. The extension and both
 * schemes are set up before the context is returned, and so before a view can load a page with it.
 */
#include "shell/web_context.h"

#include "host/bridge_location.h"
#include "shell/app_context.h"
#include "shell/asset_scheme.h"
#include "shell/bridge_protocol.h"
#include "shell/page_scheme.h"

namespace zephlora::shell {

Result<WebContextOptions> default_web_context_options(const std::string& security_policy) {
  std::error_code error;
  // The link names the running file itself, whatever the working directory or the command line
  // says.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return Failure{"The running executable cannot be found: " + error.message()};
  auto extension_dir = find_bridge_folder(executable);
  if (!extension_dir.ok()) return extension_dir.failure();
  WebContextOptions options;
  options.extension_dir = std::move(extension_dir).value();
  // With the usual XDG defaults this is ~/.local/share, then the application id, then "webview".
  options.website_data_dir = std::filesystem::path(g_get_user_data_dir()) / std::string(application_id) / "webview";
  options.cache_dir = std::filesystem::path(g_get_user_cache_dir()) / std::string(application_id) / "webview";
  options.security_policy = security_policy;
  return options;
}

WebKitWebContext* make_web_context(const WebContextOptions& options, const AssetGrants& grants) {
  WebKitWebsiteDataManager* data =
      webkit_website_data_manager_new("base-data-directory", options.website_data_dir.c_str(), "base-cache-directory",
                                      options.cache_dir.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  // The context keeps its own reference to the data manager.
  g_object_unref(data);

  webkit_web_context_set_web_extensions_directory(context, options.extension_dir.c_str());
  // The context takes over the new floating variant, so it is not released here.
  webkit_web_context_set_web_extensions_initialization_user_data(
      context, g_variant_new(bridge::initialization_format, page_origin, asset_origin));

  register_page_scheme(context, options.security_policy);
  register_asset_scheme(context, grants);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  for (const char* scheme : {page_scheme, asset_scheme}) {
    // Marked secure, the schemes do not count as insecure content; CORS lets the page fetch across
    // them.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  }
  return context;
}

}  // namespace zephlora::shell
