// Our web-process extension: gives the main frame of our own page, and nothing else, one native entry
// point to the host, carries requests and replies as WebKit user messages, reads raw-bytes replies from
// the read-only descriptor the host passes straight into an ArrayBuffer, and delivers host events.
#include <gio/gunixfdlist.h>
#include <unistd.h>
#include <webkit2/webkit-web-extension.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "../bridge_protocol.h"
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

/// The promise callbacks of one request, kept until its reply arrives.
struct PendingCall {
  JSCValue* resolve;
  JSCValue* reject;
  ~PendingCall() {
    g_object_unref(resolve);
    g_object_unref(reject);
  }
};

void settle(JSCValue* callback, JSCValue* value) {
  JSCValue* result = jsc_value_function_call(callback, JSC_TYPE_VALUE, value, G_TYPE_NONE);
  if (result) g_object_unref(result);
}

void reject_with(const PendingCall& call, const char* text) {
  JSCValue* reason = jsc_value_new_string(jsc_value_get_context(call.reject), text);
  settle(call.reject, reason);
  g_object_unref(reason);
}

constexpr const char* read_buffer_key = "zephlora-read-buffer";

/// The typed array that files are read into, one per page context, grown to the largest file so far.
/// Native code filling it pins its memory, and WebKit refuses to transfer a pinned buffer to a worker; so
/// it is reused, and each reply is a copy that JavaScript makes.
JSCValue* read_buffer(JSCContext* context, guint64 length) {
  auto* buffer = static_cast<JSCValue*>(g_object_get_data(G_OBJECT(context), read_buffer_key));
  if (buffer && jsc_value_typed_array_get_length(buffer) >= length) return buffer;
  if (buffer) g_object_set_data(G_OBJECT(context), read_buffer_key, nullptr);  // free the old one first
  buffer = jsc_value_new_typed_array(context, JSC_TYPED_ARRAY_UINT8, length);
  if (!buffer || jsc_context_get_exception(context)) {
    jsc_context_clear_exception(context);
    if (buffer) g_object_unref(buffer);
    return nullptr;
  }
  g_object_set_data_full(G_OBJECT(context), read_buffer_key, buffer, g_object_unref);
  return buffer;
}

/// Reads `length` bytes of `fd` from offset 0 into a new ArrayBuffer that the page may transfer.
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
  JSCValue* copy = jsc_value_object_invoke_method(buffer, "slice", G_TYPE_DOUBLE, 0.0, G_TYPE_DOUBLE,
                                                  static_cast<double>(length), G_TYPE_NONE);
  JSCValue* copied =
      copy && !jsc_context_get_exception(context) ? jsc_value_object_get_property(copy, "buffer") : nullptr;
  if (copy) g_object_unref(copy);
  if (!copied || jsc_context_get_exception(context)) {
    jsc_context_clear_exception(context);
    if (copied) g_object_unref(copied);
    failure = "Not enough memory for the file";
    return nullptr;
  }
  return copied;
}

void settle_bytes(const PendingCall& call, WebKitUserMessage* reply) {
  guint64 length = g_variant_get_uint64(webkit_user_message_get_parameters(reply));
  GUnixFDList* fds = webkit_user_message_get_fd_list(reply);
  int fd = fds && g_unix_fd_list_get_length(fds) == 1 ? g_unix_fd_list_get(fds, 0, nullptr) : -1;
  if (fd < 0) {
    reject_with(call, "The host sent no file");
    return;
  }
  std::string failure;
  JSCValue* buffer = read_into_array_buffer(jsc_value_get_context(call.resolve), fd, length, failure);
  close(fd);
  if (!buffer) {
    reject_with(call, failure.c_str());
    return;
  }
  settle(call.resolve, buffer);
  g_object_unref(buffer);
}

void settle_json(const PendingCall& call, WebKitUserMessage* reply) {
  const char* text = g_variant_get_string(webkit_user_message_get_parameters(reply), nullptr);
  JSCContext* context = jsc_value_get_context(call.resolve);
  JSCValue* value = jsc_value_new_from_json(context, text);
  if (!value || jsc_context_get_exception(context)) {
    jsc_context_clear_exception(context);
    if (value) g_object_unref(value);
    reject_with(call, "The host's reply is not JSON");
    return;
  }
  settle(call.resolve, value);
  g_object_unref(value);
}

void on_reply(GObject* source, GAsyncResult* result, gpointer data) {
  auto* call = static_cast<PendingCall*>(data);
  GError* error = nullptr;
  WebKitUserMessage* reply = webkit_web_page_send_message_to_view_finish(WEBKIT_WEB_PAGE(source), result, &error);
  if (!reply) {
    reject_with(*call, error ? error->message : "The host did not answer");
  } else {
    std::string name = webkit_user_message_get_name(reply);
    if (name == bridge::json_reply) {
      settle_json(*call, reply);
    } else if (name == bridge::bytes_reply) {
      settle_bytes(*call, reply);
    } else if (name == bridge::failure_reply) {
      reject_with(*call, g_variant_get_string(webkit_user_message_get_parameters(reply), nullptr));
    } else {
      JSCValue* nothing = jsc_value_new_undefined(jsc_value_get_context(call->resolve));
      settle(call->resolve, nothing);
      g_object_unref(nothing);
    }
    g_object_unref(reply);
  }
  if (error) g_error_free(error);
  delete call;
}

GVariant* request_parameters(const std::string& kind, const char* name, const char* body) {
  if (kind == bridge::window_message) return g_variant_new("(s)", name);
  return g_variant_new("(ss)", name, body);
}

/// The one native entry point: native(kind, name, body, resolve, reject).
void native_send(const char* kind, const char* name, const char* body, JSCValue* resolve, JSCValue* reject,
                 gpointer page_pointer) {
  auto* page = WEBKIT_WEB_PAGE(page_pointer);
  auto* call = new PendingCall{JSC_VALUE(g_object_ref(resolve)), JSC_VALUE(g_object_ref(reject))};
  std::string message_kind = kind ? kind : "";
  bool known = message_kind == bridge::invoke_message || message_kind == bridge::emit_message ||
               message_kind == bridge::window_message;
  if (!known || !is_our_page(webkit_web_page_get_uri(page))) {
    reject_with(*call, "Refused");
    delete call;
    return;
  }
  WebKitUserMessage* message = webkit_user_message_new(
      message_kind.c_str(), request_parameters(message_kind, name ? name : "", body ? body : ""));
  webkit_web_page_send_message_to_view(page, message, nullptr, on_reply, call);
}

void on_window_object_cleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer) {
  if (!webkit_frame_is_main_frame(frame)) return;
  if (!is_our_page(webkit_frame_get_uri(frame))) {
    g_object_set_data(G_OBJECT(page), deliver_key, nullptr);
    return;
  }
  JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
  JSCValue* native =
      jsc_value_new_function(context, nullptr, G_CALLBACK(native_send), page, nullptr, G_TYPE_NONE, 5, G_TYPE_STRING,
                             G_TYPE_STRING, G_TYPE_STRING, JSC_TYPE_VALUE, JSC_TYPE_VALUE);
  std::string script = bridge::page_script(origins.asset);
  JSCValue* builder = jsc_context_evaluate(context, script.c_str(), static_cast<gssize>(script.size()));
  JSCValue* deliver = builder ? jsc_value_function_call(builder, JSC_TYPE_VALUE, native, G_TYPE_NONE) : nullptr;
  if (JSCException* exception = jsc_context_get_exception(context)) {
    g_warning("zephlora bridge: %s", jsc_exception_get_message(exception));
    jsc_context_clear_exception(context);
  }
  g_object_set_data_full(G_OBJECT(page), deliver_key, deliver, g_object_unref);
  if (builder) g_object_unref(builder);
  g_object_unref(native);
  g_object_unref(context);
}

gboolean on_page_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
  if (g_strcmp0(webkit_user_message_get_name(message), bridge::event_message) != 0) return FALSE;
  auto* deliver = static_cast<JSCValue*>(g_object_get_data(G_OBJECT(page), deliver_key));
  if (!deliver) return TRUE;
  const char *kind, *name, *payload;
  g_variant_get(webkit_user_message_get_parameters(message), "(&s&s&s)", &kind, &name, &payload);
  JSCValue* result =
      jsc_value_function_call(deliver, G_TYPE_STRING, kind, G_TYPE_STRING, name, G_TYPE_STRING, payload, G_TYPE_NONE);
  if (result) g_object_unref(result);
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
  WebKitUserMessage* reply = webkit_web_page_send_message_to_view_finish(WEBKIT_WEB_PAGE(source), result, nullptr);
  if (reply) g_object_unref(reply);
}

/// Hands each console message of our page to the host, which writes it where the player's terminal or
/// the session's log can show it.
void on_console_message(WebKitWebPage* page, WebKitConsoleMessage* console, gpointer) {
  if (!is_our_page(webkit_web_page_get_uri(page))) return;
  const char* text = webkit_console_message_get_text(console);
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
  if (!parameters || !g_variant_is_of_type(parameters, G_VARIANT_TYPE(bridge::initialization_format))) return;
  const char *page, *asset;
  g_variant_get(parameters, "(&s&s)", &page, &asset);
  origins = Origins{page, asset};
  g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
  g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(on_window_object_cleared),
                   nullptr);
}
