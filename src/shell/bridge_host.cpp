/*
 * Sorts the page's user messages by name and parameter type and hands each to one handler, which
 * unpacks the strings and sees that a reply goes out. Event, window and console messages are
 * answered before their handler returns. A command may be answered later and from another thread,
 * so its responder keeps the message alive and posts the reply to the window's thread. No state is
 * kept here between messages: the targets come in with each call.
 */
#include "shell/bridge_host.h"

#include <gio/gunixfdlist.h>

#include <memory>
#include <variant>

#include "shell/bridge_protocol.h"
#include "shell/main_window.h"
#include "shell/window_thread.h"

namespace zephlora::shell {
namespace {

// The new message is floating, so sending it as a reply takes it and callers have nothing to
// release.
WebKitUserMessage* failure_message(const std::string& text) {
  return webkit_user_message_new(bridge::failure_reply, g_variant_new_string(text.c_str()));
}

WebKitUserMessage* reply_message(Reply reply) {
  if (auto* json = std::get_if<nlohmann::json>(&reply)) {
    // Never throws: text that is not UTF-8 is replaced rather than lost.
    std::string text = json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return webkit_user_message_new(bridge::json_reply, g_variant_new_string(text.c_str()));
  }
  // A file travels as its descriptor plus its length, because the page's side reads exactly that
  // many bytes from offset 0: a 5-byte file is sent as the number 5 and one descriptor. The
  // message holds its own reference to the list, so the local one may go.
  if (auto* file = std::get_if<RawFile>(&reply)) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(GUnixFDList) fds = g_unix_fd_list_new();
    if (g_unix_fd_list_append(fds, file->fd.get(), &error) < 0)  // duplicates the descriptor
      return failure_message(error ? error->message : "The file could not be passed to the page");
    return webkit_user_message_new_with_fd_list(bridge::bytes_reply, g_variant_new_uint64(file->length), fds);
  }
  return failure_message(std::get<Failure>(reply).text);
}

/// The one reply of one request, sent on the window's thread whichever thread answers.
Responder responder_for(WebKitUserMessage* message) {
  auto held = std::shared_ptr<WebKitUserMessage>(WEBKIT_USER_MESSAGE(g_object_ref(message)),
                                                 [](WebKitUserMessage* m) { g_object_unref(m); });
  return [held](Reply reply) {
    // Shared so that the posted closure stays copyable even when the reply owns a descriptor that
    // can only be moved. The closure moves the reply out, so it can run only once.
    auto shared_reply = std::make_shared<Reply>(std::move(reply));
    post_to_window_thread(
        [held, shared_reply] { webkit_user_message_send_reply(held.get(), reply_message(std::move(*shared_reply))); });
  };
}

void handle_invoke(WebKitUserMessage* message, const BridgeTargets& targets) {
  const char *command, *arguments_text;
  g_variant_get(webkit_user_message_get_parameters(message), "(&s&s)", &command, &arguments_text);
  // Parsing does not throw here: broken text such as {"a": gives a discarded value, which the next
  // line turns into null, so the dispatcher sees the same as for the text "null".
  Request request{command, nlohmann::json::parse(arguments_text, nullptr, false)};
  if (std::get<nlohmann::json>(request.arguments).is_discarded()) request.arguments = nlohmann::json(nullptr);
  std::string name = command;
  Responder respond = responder_for(message);
  // A false result means the dispatcher has not answered, so the failure sent here is still the
  // only reply.
  if (!targets.dispatch || !targets.dispatch(std::move(request), respond))
    respond(Failure{command_not_found_text(name)});
}

void handle_emit(WebKitUserMessage* message, const BridgeTargets& targets) {
  const char *event, *payload;
  g_variant_get(webkit_user_message_get_parameters(message), "(&s&s)", &event, &payload);
  // The reply says the host has the event; listeners run after it.
  webkit_user_message_send_reply(message, webkit_user_message_new(bridge::done_reply, nullptr));
  if (targets.page_event) targets.page_event(event, payload);
}

void handle_window(WebKitUserMessage* message, const BridgeTargets& targets) {
  const char* operation = nullptr;
  g_variant_get(webkit_user_message_get_parameters(message), "(&s)", &operation);
  std::string name = operation;
  MainWindow* window = targets.window;
  // Without a window the request is still answered, so the page's call fails instead of waiting.
  if (!window) {
    webkit_user_message_send_reply(message, failure_message("No window"));
    return;
  }
  if (name == bridge::start_dragging_operation) {
    window->start_dragging();
  } else if (name == bridge::minimize_operation) {
    window->minimize();
  } else if (name == bridge::toggle_maximize_operation) {
    window->toggle_maximize();
  } else if (name == bridge::close_operation) {
    // Answer first: closing ends the page.
    webkit_user_message_send_reply(message, webkit_user_message_new(bridge::done_reply, nullptr));
    window->close();
    // Returning here skips the shared reply at the end, which would be a second answer to the same
    // message.
    return;
  } else {
    webkit_user_message_send_reply(message, failure_message("Unknown window operation " + name));
    return;
  }
  webkit_user_message_send_reply(message, webkit_user_message_new(bridge::done_reply, nullptr));
}

// The reply only acknowledges receipt, so it goes out even when no console sink is set.
void handle_console(WebKitUserMessage* message, const BridgeTargets& targets) {
  const char *level, *text;
  g_variant_get(webkit_user_message_get_parameters(message), "(&s&s)", &level, &text);
  webkit_user_message_send_reply(message, webkit_user_message_new(bridge::done_reply, nullptr));
  if (targets.console) targets.console(level, text);
}

// The handlers unpack without checking, and g_variant_get must not be given a value of another
// type, so this test has to come first.
bool has_parameters(WebKitUserMessage* message, const char* format) {
  GVariant* parameters = webkit_user_message_get_parameters(message);
  return parameters && g_variant_is_of_type(parameters, G_VARIANT_TYPE(format));
}

}  // namespace

// False means that no handler ran and no reply was sent. This covers a known name with the wrong
// parameters too: "window" with (ss) matches no branch.
bool handle_page_message(WebKitUserMessage* message, const BridgeTargets& targets) {
  std::string name = webkit_user_message_get_name(message);
  if (name == bridge::invoke_message && has_parameters(message, "(ss)")) {
    handle_invoke(message, targets);
  } else if (name == bridge::emit_message && has_parameters(message, "(ss)")) {
    handle_emit(message, targets);
  } else if (name == bridge::window_message && has_parameters(message, "(s)")) {
    handle_window(message, targets);
  } else if (name == bridge::console_message && has_parameters(message, "(ss)")) {
    handle_console(message, targets);
  } else {
    return false;
  }
  return true;
}

}  // namespace zephlora::shell
