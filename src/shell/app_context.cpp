/*
 * Builds the shell's configuration from defaults and build settings, failing before any policy is
 * made when the start page is not among the embedded resources.
 */
#include "shell/app_context.h"

#include <gio/gio.h>

#include "build_settings.h"
#include "web_process/page_policy.h"

namespace zephlora::shell {

Result<AppContext> assemble_app_context() {
  AppContext context;
  std::string index = std::string(page_resource_prefix) + "/" + context.window.page;
  // Only existence matters, so size, flags and error are passed as null; by default the path is
  // "/page/index.html".
  if (!g_resources_get_info(index.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr, nullptr))
    return Failure{"The embedded page has no " + context.window.page};
  context.security_policy = page_security_policy(page_origin, asset_scheme, build_settings::sharing_origin);
  return context;
}

}  // namespace zephlora::shell
