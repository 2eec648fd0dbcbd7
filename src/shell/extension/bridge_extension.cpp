// Our web-process extension: gives the main frame of our own page, and nothing else, one native entry
// point to the host, carries requests and replies as WebKit user messages, and delivers host events. A
// raw-bytes reply comes as a read-only descriptor: the file is read into one reused buffer, and the page's
// call gets a copy that JavaScript makes (WebKit refuses to transfer a buffer that native code filled).
#include <gio/gunixfdlist.h>
#include <unistd.h>
#include <webkit2/webkit-web-extension.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "../bridge_protocol.h"
#include "base/stderr_line.h"
#include "base/unique_fd.h"
#include "page_script.h"

namespace {

using namespace zephlora;

struct Origins {
  std::string page;   // e.g. "zephlora://localhost"
  std::string asset;  // e.g. "zephlora-asset://localhost"
};
Origins origins;

constexpr const char* deliver_key = "zephlora-deliver";

bool is_our_page(const char* uri) { return uri != nullptr && g_str_has_prefix(uri, (origins.page + "/").c_str()); }

bool has_type(GVariant* parameters, const char* type) {
  return parameters != nullptr && g_variant_is_of_type(parameters, G_VARIANT_TYPE(type));
}

/// The promise callbacks of one request, kept until its reply arrives.
struct PendingCall {
  PendingCall(JSCValue* resolve_callback, JSCValue* reject_callback)
      : resolve(JSC_VALUE(g_object_ref(resolve_callback))), reject(JSC_VALUE(g_object_ref(reject_callback))) {}
  PendingCall(const PendingCall&) = delete;
  PendingCall& operator=(const PendingCall&) = delete;
  ~PendingCall() {
    g_object_unref(resolve);
    g_object_unref(reject);
  }
  JSCValue* resolve;
  JSCValue* reject;
};

void settle(JSCValue* callback, JSCValue* value) {
  g_autoptr(JSCValue) result = jsc_value_function_call(callback, JSC_TYPE_VALUE, value, G_TYPE_NONE);
}

void reject_with(const PendingCall& call, const char* text) {
  g_autoptr(JSCValue) reason = jsc_value_new_string(jsc_value_get_context(call.reject), text);
  settle(call.reject, reason);
}

constexpr const char* read_buffer_key = "zephlora-read-buffer";

/// The typed array that files are read into, one per page context, grown to the largest file so far.
/// Native code filling it pins its memory, and WebKit refuses to transfer a pinned buffer to a worker; so
/// it is reused, and each reply is a copy that JavaScript makes.
JSCValue* read_buffer(JSCContext* context, guint64 length) {
  auto* buffer = static_cast<JSCValue*>(g_object_get_data(G_OBJECT(context), read_buffer_key));
  if (buffer && jsc_value_typed_array_get_length(buffer) >= length) return buffer;
  if (buffer) g_object_set_data(G_OBJECT(context), read_buffer_key, nullptr);  // free the old one first
  g_autoptr(JSCValue) grown = jsc_value_new_typed_array(context, JSC_TYPED_ARRAY_UINT8, length);
  if (!grown || jsc_context_get_exception(context)) {
    jsc_context_clear_exception(context);
    return nullptr;
  }
  buffer = grown;
  g_object_set_data_full(G_OBJECT(context), read_buffer_key, g_steal_pointer(&grown), g_object_unref);
  return buffer;
}

/// Reads `length` bytes of `fd` from offset 0 into the context's reused buffer and returns a copy of them,
/// a new ArrayBuffer (owned by the caller) that the page may transfer.
JSCValue* read_into_array_buffer(JSCContext* context, int fd, guint64 length, std::string& failure) {
  JSCValue* buffer = read_buffer(context, length);
  if (!buffer) {
    failure = "Not enough memory for the file";
    return nullptr;
  }
  gsize size = 0;
  auto* data = static_cast<guint8*>(jsc_value_typed_array_get_data(buffer, &size));
  guint64 done = 0;
  while (done < length) {
    ssize_t count = pread(fd, data + done, length - done, static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      failure = g_strerror(errno);
      return nullptr;
    }
    if (count == 0) {
      failure = "The file became shorter while it was read";
      return nullptr;
    }
    done += static_cast<guint64>(count);
  }
  g_autoptr(JSCValue) copy = jsc_value_object_invoke_method(buffer, "slice", G_TYPE_DOUBLE, 0.0, G_TYPE_DOUBLE,
                                                            static_cast<double>(length), G_TYPE_NONE);
  g_autoptr(JSCValue) copied =
      copy && !jsc_context_get_exception(context) ? jsc_value_object_get_property(copy, "buffer") : nullptr;
  if (!copied || jsc_context_get_exception(context)) {
    jsc_context_clear_exception(context);
    failure = "Not enough memory for the file";
    return nullptr;
  }
  return g_steal_pointer(&copied);
}

void settle_bytes(const PendingCall& call, WebKitUserMessage* reply) {
  GVariant* parameters = webkit_user_message_get_parameters(reply);
  GUnixFDList* fds = webkit_user_message_get_fd_list(reply);
  zephlora::UniqueFd file(has_type(parameters, "t") && fds && g_unix_fd_list_get_length(fds) == 1
                              ? g_unix_fd_list_get(fds, 0, nullptr)
                              : -1);
  if (!file.valid()) {
    reject_with(call, "The host sent no file");
    return;
  }
  std::string failure;
  g_autoptr(JSCValue) buffer = read_into_array_buffer(jsc_value_get_context(call.resolve), file.get(),
                                                      g_variant_get_uint64(parameters), failure);
  if (!buffer) {
    reject_with(call, failure.c_str());
    return;
  }
  settle(call.resolve, buffer);
}

void settle_json(const PendingCall& call, WebKitUserMessage* reply) {
  GVariant* parameters = webkit_user_message_get_parameters(reply);
  JSCContext* context = jsc_value_get_context(call.resolve);
  g_autoptr(JSCValue) value =
      has_type(parameters, "s") ? jsc_value_new_from_json(context, g_variant_get_string(parameters, nullptr)) : nullptr;
  if (!value || jsc_context_get_exception(context)) {
    jsc_context_clear_exception(context);
    reject_with(call, "The host's reply is not JSON");
    return;
  }
  settle(call.resolve, value);
}

void settle_failure(const PendingCall& call, WebKitUserMessage* reply) {
  GVariant* parameters = webkit_user_message_get_parameters(reply);
  reject_with(call, has_type(parameters, "s") ? g_variant_get_string(parameters, nullptr)
                                              : "The host's failure reply has no text");
}

void on_reply(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PendingCall> call(static_cast<PendingCall*>(data));
  g_autoptr(GError) error = nullptr;
  g_autoptr(WebKitUserMessage) reply =
      webkit_web_page_send_message_to_view_finish(WEBKIT_WEB_PAGE(source), result, &error);
  if (!reply) {
    reject_with(*call, error ? error->message : "The host did not answer");
    return;
  }
  const std::string name = webkit_user_message_get_name(reply);
  if (name == bridge::json_reply) {
    settle_json(*call, reply);
  } else if (name == bridge::bytes_reply) {
    settle_bytes(*call, reply);
  } else if (name == bridge::failure_reply) {
    settle_failure(*call, reply);
  } else {
    g_autoptr(JSCValue) nothing = jsc_value_new_undefined(jsc_value_get_context(call->resolve));
    settle(call->resolve, nothing);
  }
}

GVariant* request_parameters(const std::string& kind, const char* name, const char* body) {
  if (kind == bridge::window_message) return g_variant_new("(s)", name);
  return g_variant_new("(ss)", name, body);
}

/// The one native entry point: native(kind, name, body, resolve, reject). It holds its page weakly: the
/// page's script may still call it while the page is being taken down.
void native_send(const char* kind, const char* name, const char* body, JSCValue* resolve, JSCValue* reject,
                 gpointer weak_page) {
  g_autoptr(WebKitWebPage) page = WEBKIT_WEB_PAGE(g_weak_ref_get(static_cast<GWeakRef*>(weak_page)));
  auto call = std::make_unique<PendingCall>(resolve, reject);
  std::string message_kind = kind ? kind : "";
  bool known = message_kind == bridge::invoke_message || message_kind == bridge::emit_message ||
               message_kind == bridge::window_message;
  if (!page || !known || !is_our_page(webkit_web_page_get_uri(page))) {
    reject_with(*call, "Refused");
    return;
  }
  // The new message is floating: sending it takes it.
  WebKitUserMessage* message = webkit_user_message_new(
      message_kind.c_str(), request_parameters(message_kind, name ? name : "", body ? body : ""));
  webkit_web_page_send_message_to_view(page, message, nullptr, on_reply, call.release());
}

void on_window_object_cleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer) {
  if (!webkit_frame_is_main_frame(frame)) return;
  if (!is_our_page(webkit_frame_get_uri(frame))) {
    g_object_set_data(G_OBJECT(page), deliver_key, nullptr);
    return;
  }
  g_autoptr(JSCContext) context = webkit_frame_get_js_context_for_script_world(frame, world);
  auto* weak_page = g_new0(GWeakRef, 1);
  g_weak_ref_init(weak_page, page);
  g_autoptr(JSCValue) native = jsc_value_new_function(
      context, nullptr, G_CALLBACK(native_send), weak_page,
      +[](gpointer weak) {
        g_weak_ref_clear(static_cast<GWeakRef*>(weak));
        g_free(weak);
      },
      G_TYPE_NONE, 5, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, JSC_TYPE_VALUE, JSC_TYPE_VALUE);
  std::string script = bridge::page_script(origins.asset);
  g_autoptr(JSCValue) builder = jsc_context_evaluate(context, script.c_str(), static_cast<gssize>(script.size()));
  g_autoptr(JSCValue) deliver =
      builder ? jsc_value_function_call(builder, JSC_TYPE_VALUE, native, G_TYPE_NONE) : nullptr;
  if (JSCException* exception = jsc_context_get_exception(context)) {
    const char* message = jsc_exception_get_message(exception);
    zephlora::write_stderr("zephlora bridge: ", message ? message : "", "\n");
    jsc_context_clear_exception(context);
  }
  g_object_set_data_full(G_OBJECT(page), deliver_key, g_steal_pointer(&deliver), g_object_unref);
}

gboolean on_page_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
  if (g_strcmp0(webkit_user_message_get_name(message), bridge::ping_message) == 0) {
    // This runs on the main thread, between the page's script tasks: the answer says the page is free.
    webkit_user_message_send_reply(message, webkit_user_message_new(bridge::done_reply, nullptr));
    return TRUE;
  }
  if (g_strcmp0(webkit_user_message_get_name(message), bridge::event_message) != 0) return FALSE;
  auto* deliver = static_cast<JSCValue*>(g_object_get_data(G_OBJECT(page), deliver_key));
  GVariant* parameters = webkit_user_message_get_parameters(message);
  if (!deliver || !has_type(parameters, "(sss)")) return TRUE;
  const char *kind, *name, *payload;
  g_variant_get(parameters, "(&s&s&s)", &kind, &name, &payload);
  g_autoptr(JSCValue) result =
      jsc_value_function_call(deliver, G_TYPE_STRING, kind, G_TYPE_STRING, name, G_TYPE_STRING, payload, G_TYPE_NONE);
  return TRUE;
}

const char* console_level_name(WebKitConsoleMessageLevel level) {
  switch (level) {
    case WEBKIT_CONSOLE_MESSAGE_LEVEL_INFO:
      return "info";
    case WEBKIT_CONSOLE_MESSAGE_LEVEL_LOG:
      return "log";
    case WEBKIT_CONSOLE_MESSAGE_LEVEL_WARNING:
      return "warning";
    case WEBKIT_CONSOLE_MESSAGE_LEVEL_ERROR:
      return "error";
    case WEBKIT_CONSOLE_MESSAGE_LEVEL_DEBUG:
      return "debug";
  }
  return "log";
}

void on_console_delivered(GObject* source, GAsyncResult* result, gpointer) {
  g_autoptr(WebKitUserMessage) reply =
      webkit_web_page_send_message_to_view_finish(WEBKIT_WEB_PAGE(source), result, nullptr);
}

/// Hands each console message of our page to the host, which writes it where the player's terminal or
/// the session's log can show it.
void on_console_message(WebKitWebPage* page, WebKitConsoleMessage* console, gpointer) {
  if (!is_our_page(webkit_web_page_get_uri(page))) return;
  const char* text = webkit_console_message_get_text(console);
  // The new parameters and message are floating: the message takes the parameters, sending takes the message.
  GVariant* parameters =
      g_variant_new("(ss)", console_level_name(webkit_console_message_get_level(console)), text ? text : "");
  webkit_web_page_send_message_to_view(page, webkit_user_message_new(bridge::console_message, parameters), nullptr,
                                       on_console_delivered, nullptr);
}

void on_page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  g_signal_connect(page, "user-message-received", G_CALLBACK(on_page_message), nullptr);
  g_signal_connect(page, "console-message-sent", G_CALLBACK(on_console_message), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize_with_user_data(WebKitWebExtension* extension,
                                                                               const GVariant* data) {
  auto* parameters = const_cast<GVariant*>(data);
  if (!has_type(parameters, bridge::initialization_format)) return;
  const char *page, *asset;
  g_variant_get(parameters, "(&s&s)", &page, &asset);
  origins = Origins{page, asset};
  g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
  g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(on_window_object_cleared),
                   nullptr);
}
