/*
 * Resolves a link name against a fixed table and has the matching address opened on the desktop.
 * The page supplies only the name, so an address outside the table cannot be requested through
 * this command. A binding, lookup or opening failure ends the command early and becomes its reply.
 */
#include "commands/link.h"

#include <array>
#include <utility>

#include "build_settings.h"
#include "commands/arguments.h"
#include "commands/default_handler.h"
#include "threads/worker_pool.h"

namespace zephlora {

std::optional<std::string> link_address(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 3> links = {{
      {"website", build_settings::website_url},
      {"commons", build_settings::commons_url},
      {"privacy", build_settings::privacy_url},
  }};
  for (const auto& [link_name, address] : links) {
    if (link_name == name) return std::string(address);
  }
  return std::nullopt;
}

namespace {

Status open_link(std::string_view name) {
  auto address = link_address(name);
  if (!address) return Failure{"Unknown link"};
  // Declared outside the closure, which assigns the real outcome by reference; this relies on
  // run_blocking returning only after the closure has run.
  Status opened = Failure{"The address could not be opened"};
  // A fallback launcher program may wait until the browser ends: not on one of the pool's threads.
  run_blocking([&] { opened = open_with_default_handler(*address); });
  return opened;
}

}  // namespace

Reply link_command(CommandContext&, const Request& request) {
  ZEPHLORA_TRY_AS(name, bind_string(request, "name"));
  ZEPHLORA_TRY(open_link(*name));
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
