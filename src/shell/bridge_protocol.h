#pragma once
// The messages between the host and our web-process extension (WebKit user messages). Shared by both
// sides; plain constants only, so the extension needs nothing else of the host.
namespace zephlora::bridge {

// Page -> host requests; each gets exactly one reply.
inline constexpr const char* invoke_message = "invoke";  // (ss) command name, arguments as JSON text
inline constexpr const char* emit_message = "emit";      // (ss) event name, payload as JSON text
inline constexpr const char* window_message = "window";  // (s) one of the window operations below
// (ss) level ("info", "log", "warning", "error" or "debug"), text: a message of our page's console.
inline constexpr const char* console_message = "console";

// Host -> page replies; their parameters are single values, not tuples.
inline constexpr const char* json_reply = "json";        // s: the reply as JSON text
inline constexpr const char* bytes_reply = "bytes";      // t: the length; the fd list holds one read-only fd
inline constexpr const char* failure_reply = "failure";  // s: the failure text
inline constexpr const char* done_reply = "done";        // no parameters

// Host -> page question, answered with `done_reply` by the page's web process from its main thread, where
// the page's script runs: no answer means the page is stuck (or its process stopped). No parameters.
inline constexpr const char* ping_message = "ping";

// Host -> page notifications: (sss) kind, event name, payload as JSON text.
inline constexpr const char* event_message = "event";
inline constexpr const char* host_event_kind = "event";
inline constexpr const char* drag_drop_kind = "drag-drop";

// Window operations the page's title bar needs.
inline constexpr const char* start_dragging_operation = "startDragging";
inline constexpr const char* minimize_operation = "minimize";
inline constexpr const char* toggle_maximize_operation = "toggleMaximize";
inline constexpr const char* close_operation = "close";

// The extension's initialisation data: (ss) the page's origin, the asset scheme's origin.
inline constexpr const char* initialization_format = "(ss)";

}  // namespace zephlora::bridge
