/*
 * Runs the self-test when the smoke flag is set. on_setup() registers the listeners, which must be
 * in place before on_page_load() starts the script, or its events would be missed. The run ends
 * with the verdict on the finished event, or earlier with 1 when evaluating the script reports an
 * error.
 */
#include "shell/smoke_hooks.h"

#include <cstdio>
#include <memory>
#include <string>

#include "base/stderr_line.h"
#include "build_settings.h"
#include "commands/clipboard_texts.h"
#include "host/smoke.h"

namespace zephlora::shell {
namespace {

// Reads a picture back from the clipboard (on the window's thread, where the listeners run).
Status read_clipboard_image() {
  // Waits by running the main loop, so other events may be handled before this returns.
  g_autoptr(GdkPixbuf) picture = gtk_clipboard_wait_for_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  if (!picture) return Failure{std::string(clipboard_texts::empty)};
  return success();
}

// Carries the application through the C callback; on_script_evaluated() takes ownership and frees
// it.
struct ScriptStart {
  Application* application;
};

void on_script_evaluated(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<ScriptStart> start(static_cast<ScriptStart*>(data));
  g_autoptr(GError) error = nullptr;
  // Only the error matters here. The script's value is dropped, since its result comes as the
  // finished event.
  g_autoptr(JSCValue) value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (error) {
    write_stderr(smoke::start_failure_line(error->message));
    start->application->exit(1);
  }
}

}  // namespace

void on_setup(bool smoke, Application& application, const std::filesystem::path& data_dir) {
  if (!smoke) return;
  write_stderr(smoke::setup_line());
  application.listen(std::string(smoke::stage_event),
                     [](const std::string& payload_json) { write_stderr(smoke::stage_line(payload_json)); });
  application.listen_once(std::string(smoke::finished_event),
                          [&application, data_dir](const std::string& payload_json) {
                            const auto failure = smoke::judge(payload_json, read_clipboard_image, data_dir);
                            if (failure) write_stderr(smoke::verdict_failure_line(*failure));
                            application.exit(failure ? 1 : 0);
                          });
}

void on_page_load(bool smoke, Application& application, WebKitWebView* view, WebKitLoadEvent event) {
  // Each finished load passes this test, so loading the page again starts the script again.
  if (!smoke || event != WEBKIT_LOAD_FINISHED) return;
  write_stderr(smoke::page_loaded_line());
  const std::string script = smoke::script(build_settings::website_url);
  webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, on_script_evaluated, new ScriptStart{&application});
}

}  // namespace zephlora::shell
