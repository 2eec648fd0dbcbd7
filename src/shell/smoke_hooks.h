#pragma once
// The two hooks of the smoke-test mode, always registered; each does nothing unless the smoke flag is set.
#include <webkit2/webkit2.h>

#include <filesystem>

#include "shell/application.h"

namespace zephlora::shell {

/// Runs once when the application has been set up: in the smoke-test mode it prints the setup line and
/// listens for the page's smoke events; the verdict writes "smoke-result" into `data_dir` and ends the
/// application with 0 or 1.
void on_setup(bool smoke, Application& application, const std::filesystem::path& data_dir);

/// Runs at each load event of the window: in the smoke-test mode, when loading has finished, it starts
/// the embedded self-test script (ending the application with 1 when it cannot be started).
void on_page_load(bool smoke, Application& application, WebKitWebView* view, WebKitLoadEvent event);

}  // namespace zephlora::shell
