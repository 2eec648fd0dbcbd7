#pragma once
// The built-in configuration the shell turns into the window, the page's security policy and the
// page's permissions. Carried inside the executable; no file is read for it.
#include <string>

#include "base/application_id.h"
#include "base/result.h"

namespace zephlora::shell {

using zephlora::application_id;
inline constexpr const char* product_name = "zephlora";
inline constexpr const char* description =
    "zephlora analyzes Kestrava Digital replays to track match records, decks, and card statistics.";

// The page's scheme and the scheme of granted local files. Never registered as local schemes: that
// breaks the worker and blob URLs.
inline constexpr const char* page_scheme = "zephlora";
inline constexpr const char* page_origin = "zephlora://localhost";
inline constexpr const char* asset_scheme = "zephlora-asset";
inline constexpr const char* asset_origin = "zephlora-asset://localhost";

/// Where the embedded page's files live in the executable's resources.
inline constexpr const char* page_resource_prefix = "/page";

struct WindowConfig {
  std::string label = "main";
  std::string page = "index.html";
  std::string title = product_name;
  std::string icon = "favicon.svg";  // a file of the embedded page, drawn as the window's icon
  int width = 1350;                  // logical pixels
  int height = 806;
  bool resizable = true;
  bool decorated = false;  // the page draws its own title bar and drag region
  bool skip_taskbar = false;
  bool keep_above = false;
};

struct AppContext {
  WindowConfig window;
  std::string security_policy;
};

/// Assembles the context: the window, the policy from the build settings, and a check that the
/// embedded page is present.
Result<AppContext> assemble_app_context();

}  // namespace zephlora::shell
