#pragma once
// The command surface: one request names a command and carries one JSON object of arguments; it gets
// exactly one reply. Synchronous commands run inline on the window's thread; asynchronous ones run as
// tasks on the worker pool; deferred ones start on the window's thread and answer when their work ends.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/reply.h"
#include "commands/shell_services.h"
#include "commands/store.h"

namespace zephlora {

/// A raw byte body in place of JSON arguments (the page never sends one).
struct ByteBody {
  std::vector<std::uint8_t> bytes;
};

/// A command request as the shell hands it over.
struct Request {
  std::string command;
  std::variant<nlohmann::json, ByteBody> arguments;
};

/// What a command body can reach besides its arguments.
struct CommandContext {
  Store& store;
  ShellServices& shell;
};

/// Synchronous: runs and answers on the window's thread. Asynchronous: runs as a task on the worker pool.
/// Deferred: starts on the window's thread, which never waits for it, and answers when the work it
/// started (asynchronous calls of a platform service) has ended.
enum class CommandKind { Synchronous, Asynchronous, Deferred };

using Responder = std::function<void(Reply)>;

using CommandBody = std::function<Reply(CommandContext&, const Request&)>;
using DeferredBody = std::function<void(CommandContext&, const Request&, Responder)>;

struct CommandSpec {
  std::string_view name;
  CommandKind kind;
  CommandBody body;
  DeferredBody deferred = nullptr;  // the body of a Deferred command
};

/// Runs one request with the commands of `table` (host/command_table.h has the program's): false when
/// the name is not a command (the shell then answers "Command <name> not found"); otherwise the responder
/// is called exactly once, inline for a synchronous command, from a worker thread for an asynchronous one,
/// and when its work ends for a deferred one.
bool dispatch_request(const std::vector<CommandSpec>& table, CommandContext context, Request request,
                      Responder respond);

/// The failure text the shell answers when invoke_handler returns false.
inline std::string command_not_found_text(std::string_view name) {
  return "Command " + std::string(name) + " not found";
}

}  // namespace zephlora
