#pragma once
// The two hooks of the smoke-test mode, always registered; each does nothing unless the smoke flag is set.
#include <webkit2/webkit2.h>

#include "shell/application.h"

namespace zephlora::shell {

/// Runs once when the application has been set up: in the smoke-test mode it prints the setup line and
/// subscribes to the page's smoke events.
void on_setup(bool smoke, Application& application);

/// Runs at each load event of the window: in the smoke-test mode, when loading has finished, it starts
/// the embedded self-test script.
void on_page_load(bool smoke, WebKitWebView* view, WebKitLoadEvent event);

}  // namespace zephlora::shell
