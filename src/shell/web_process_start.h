#pragma once
// A web or network process that ends before it has finished starting (or cannot be started at all):
// WebKit then ends the program itself with a fatal GLib error, which GLib turns into a trap and a core
// dump. Caught here, it ends the program as start-up's other failures do: "Run zephlora: The page's web or
// network process could not start: <WebKit's message>" on standard error and exit code 101.

namespace zephlora::shell {

/// Installs the GLib log writer that turns WebKit's fatal errors into that exit; every other message goes
/// to GLib's default writer unchanged. Installed once per process (later calls do nothing), before GTK
/// and WebKit start.
void end_web_process_start_failures_with_fatal_exit();

}  // namespace zephlora::shell
