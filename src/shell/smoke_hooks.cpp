#include "shell/smoke_hooks.h"

namespace zephlora::shell {

// The smoke-test run itself (the setup line and the two listeners here, the load line and the self-test
// script below, the verdict with the clipboard read-back) is not built yet; until it is, an armed run
// behaves like a normal one.

void on_setup(bool smoke, Application& application) {
  if (!smoke) return;
  (void)application;
}

void on_page_load(bool smoke, WebKitWebView* view, WebKitLoadEvent event) {
  if (!smoke || event != WEBKIT_LOAD_FINISHED) return;
  (void)view;
}

}  // namespace zephlora::shell
