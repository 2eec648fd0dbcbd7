#include <exception>

#include "commands/commands.h"
#include "threads/worker_pool.h"

namespace zephlora {

namespace {

const CommandSpec* find_command(const std::vector<CommandSpec>& table, std::string_view name) {
  for (const auto& spec : table) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

/// Runs a command body; an exception that escapes a body becomes its failure text, so no request is
/// left unanswered and nothing crosses the bridge but a reply.
Reply run_body(const CommandSpec& spec, CommandContext& context, const Request& request) {
  try {
    return spec.body(context, request);
  } catch (const std::exception& error) {
    return Failure{error.what()};
  } catch (...) {
    return Failure{"command " + request.command + " failed"};
  }
}

/// Starts a deferred body; an exception that escapes it before it has handed the responder on becomes
/// the failure reply.
void start_deferred(const CommandSpec& spec, CommandContext& context, const Request& request,
                    const Responder& respond) {
  try {
    spec.deferred(context, request, respond);
  } catch (const std::exception& error) {
    respond(Failure{error.what()});
  } catch (...) {
    respond(Failure{"command " + request.command + " failed"});
  }
}

}  // namespace

bool dispatch_request(const std::vector<CommandSpec>& table, CommandContext context, Request request,
                      Responder respond) {
  const CommandSpec* spec = find_command(table, request.command);
  if (spec == nullptr) return false;
  if (spec->kind == CommandKind::Deferred) {
    start_deferred(*spec, context, request, respond);
    return true;
  }
  if (spec->kind == CommandKind::Synchronous) {
    respond(run_body(*spec, context, request));
    return true;
  }
  spawn_task([spec, context, request = std::move(request), respond = std::move(respond)]() mutable {
    respond(run_body(*spec, context, request));
  });
  return true;
}

}  // namespace zephlora
