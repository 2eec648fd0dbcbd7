#pragma once
// The host's end of the command bridge: turns the page's user messages into command requests, page
// events, window operations and console messages, and every command's reply into exactly one reply
// message.
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "commands/commands.h"

namespace zephlora::shell {

class MainWindow;

/// Runs one command request; false when the name is not a command (the bridge then answers
/// "Command <name> not found"). The responder may be called from any thread, exactly once.
using Dispatcher = std::function<bool(Request, Responder)>;

/// Receives an event the page emitted, with its payload as JSON text.
using PageEventSink = std::function<void(const std::string& event, const std::string& payload_json)>;

/// Receives one message of the page's console: its level and text.
using ConsoleSink = std::function<void(const std::string& level, const std::string& text)>;

struct BridgeTargets {
  Dispatcher dispatch;
  PageEventSink page_event;
  MainWindow* window = nullptr;
  ConsoleSink console;
};

/// Handles one user message from our page; true when it was one of ours (it is then answered).
bool handle_page_message(WebKitUserMessage* message, const BridgeTargets& targets);

}  // namespace zephlora::shell
