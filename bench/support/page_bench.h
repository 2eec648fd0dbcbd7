#pragma once
// Runs a benchmark page in the program's own web view: the real shell, bridge and command table, with a
// few bench-only commands in front. The page ends by emitting "result" with its figures or an "error".
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "base/application_id.h"
#include "commands/store.h"
#include "host/command_table.h"
#include "host/settings.h"
#include "shell/app_context.h"
#include "shell/application.h"
#include "shell/web_context.h"

namespace zephlora::bench {

/// Runs a shell command from the source folder (a fixture writer, say); its standard output when it exited 0.
inline std::optional<std::string> source_command_output(const std::string& source_dir, const std::string& command) {
  FILE* pipe = ::popen(("cd '" + source_dir + "' && " + command).c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

/// Says that the fixture replays could not be written and removes the scratch folder; the exit status, 1.
inline int fixtures_not_written(const std::filesystem::path& root) {
  std::fprintf(stderr, "could not write the fixture replays\n");
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 1;
}

/// Prints the figures of a page that hands back {"lines": [...]}, a line each.
inline void print_lines(const nlohmann::json& result) {
  for (const auto& line : result.at("lines")) std::printf("%s\n", line.get<std::string>().c_str());
}

struct PageBench {
  std::string name;            // the program name; without "_" and with the process id, the application id's last part
  std::filesystem::path root;  // the scratch folder, removed when the run ends
  std::string page = "index.html";  // the page address below the page resources, e.g. "index.html?runs=25"
  std::filesystem::path data_dir = root / "data";  // the program's data folder
  std::filesystem::path replays = root / "replays";
  std::string extension_dir;
  /// Answers a bench-only command (named "bench_...") and gives true, or gives false to pass the request on.
  std::function<bool(Request&, Responder&)> bench_command;
  std::function<void(shell::Application&)> setup = [](shell::Application&) {};
  std::function<void(const nlohmann::json&)> print_figures;
};

/// Runs the page on a store of the bench's folders and default settings; 0 when it printed its figures, else 1.
inline int run_page_bench(const PageBench& bench) {
  Store store;
  store.data_dir = bench.data_dir;
  store.folder = bench.replays;
  store.settings = default_settings();
  std::error_code ignored;
  auto context = shell::assemble_app_context();
  if (!context.ok()) {
    std::fprintf(stderr, "%s\n", context.error().c_str());
    std::filesystem::remove_all(bench.root, ignored);
    return 1;
  }
  context->window.page = bench.page;
  shell::WebContextOptions web;
  web.extension_dir = bench.extension_dir;
  web.website_data_dir = bench.root / "webview-data";
  web.cache_dir = bench.root / "webview-cache";
  web.security_policy = context->security_policy;

  std::string id_part = bench.name;
  std::erase(id_part, '_');
  shell::Application application(std::string(application_id) + "." + id_part + std::to_string(::getpid()));
  application.set_web_context_options(web);
  application.set_dispatcher([&](Request request, Responder respond) {
    if (request.command.starts_with("bench_") && bench.bench_command(request, respond)) return true;
    return invoke_handler(CommandContext{store, application.services()}, std::move(request), std::move(respond));
  });
  int status = 1;
  application.set_setup_hook([&](shell::Application& app) {
    bench.setup(app);
    app.listen_once("result", [&](const std::string& payload) {
      auto result = nlohmann::json::parse(payload);
      if (result.contains("error")) {
        std::fprintf(stderr, "benchmark failed: %s\n", result.at("error").get<std::string>().c_str());
      } else {
        bench.print_figures(result);
        status = 0;
      }
      app.exit(status);
    });
  });
  auto ran = application.run(std::move(context).value(), bench.name.c_str());
  std::filesystem::remove_all(bench.root, ignored);
  if (!ran.ok()) {
    std::fprintf(stderr, "%s\n", ran.error().c_str());
    return 1;
  }
  return status;
}

}  // namespace zephlora::bench
