// The real window with the program's own command handler, while another party holds up a command: the
// page runs one scenario (named on the command line) and checks that the window still answers `config`
// at once and that the held command answers when its party lets go. The host adds a few commands of its
// own for the page: the scenario, the window's state, placing the window, and the stand-ins' records.
#include <glib.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "build_settings.h"
#include "main/commands.h"
#include "scratch_run.h"
#include "shell/app_context.h"
#include "shell/application.h"
#include "test_web_context.h"

namespace fs = std::filesystem;
using namespace zephlora;

namespace {

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A default web browser that stays open until `release` exists (or this test's process has ended),
/// registered as the desktop's handler of https addresses in the user's own XDG folders; it writes the
/// address it was given to `record`.
void install_standin_browser(const fs::path& root, const fs::path& record, const fs::path& release) {
  const fs::path script = root / "standin-browser.sh";
  std::ofstream(script) << "#!/bin/sh\nexec >/dev/null 2>&1\nprintf '%s' \"$1\" > '" << record.string()
                        << ".part'\nmv '" << record.string() << ".part' '" << record.string() << "'\nwhile [ ! -e '"
                        << release.string() << "' ] && kill -0 " << ::getpid() << "; do sleep 0.1; done\n";
  fs::permissions(script, fs::perms::owner_all);
  const fs::path applications = fs::path(g_get_user_data_dir()) / "applications";
  fs::create_directories(applications);
  std::ofstream(applications / "zephlora-standin-browser.desktop")
      << "[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=" << script.string()
      << " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n";
  fs::create_directories(g_get_user_config_dir());
  std::ofstream(fs::path(g_get_user_config_dir()) / "mimeapps.list")
      << "[Default Applications]\nx-scheme-handler/https=zephlora-standin-browser.desktop\n"
         "x-scheme-handler/http=zephlora-standin-browser.desktop\n";
}

struct Scenario {
  std::string name;
  fs::path root;     // scratch folder of this run
  fs::path record;   // what a stand-in wrote
  fs::path release;  // created to let a holding stand-in answer
};

/// The test's own commands; false for every other name, which goes to the program's handler.
bool test_command(const Scenario& scenario, shell::Application& application, const Request& request,
                  const Responder& respond) {
  const auto& arguments = std::get<nlohmann::json>(request.arguments);
  if (request.command == "test_scenario") {
    respond(nlohmann::json{{"name", scenario.name},
                           {"poolThreads", std::max(4u, std::thread::hardware_concurrency())},
                           {"website", build_settings::website_url}});
  } else if (request.command == "test_dialogs") {
    // The file dialogs shown (without a desktop portal, GTK's own dialog windows in this process).
    int shown = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
      if (GTK_IS_FILE_CHOOSER_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) ++shown;
    }
    g_list_free(windows);
    respond(nlohmann::json(shown));
  } else if (request.command == "test_record") {
    // What the stand-in wrote, or null while it has written nothing.
    respond(fs::exists(scenario.record) ? nlohmann::json(read_text(scenario.record)) : nlohmann::json(nullptr));
  } else if (request.command == "test_release") {
    std::ofstream(scenario.release) << "go";
    respond(nlohmann::json(nullptr));
  } else if (request.command == "test_keyring_locked") {
    // The stand-in Secret Service's keyring holds the key locked while this file exists.
    const fs::path locked = scenario.release.parent_path() / "locked";
    if (arguments.at("locked").get<bool>())
      std::ofstream(locked) << "1";
    else
      fs::remove(locked);
    respond(nlohmann::json(nullptr));
  } else if (request.command == "test_place") {
    gtk_window_move(application.main_window()->window(), arguments.at("x").get<int>(), arguments.at("y").get<int>());
    respond(nlohmann::json(nullptr));
  } else if (request.command == "test_window") {
    GtkWindow* window = application.main_window()->window();
    gint x = 0, y = 0, width = 0, height = 0;
    gtk_window_get_position(window, &x, &y);
    gtk_window_get_size(window, &width, &height);
    respond(nlohmann::json{{"x", x},
                           {"y", y},
                           {"width", width},
                           {"height", height},
                           {"zoom", webkit_web_view_get_zoom_level(application.main_window()->view())}});
  } else {
    return false;
  }
  return true;
}

nlohmann::json settings_for(const std::string& scenario) {
  return {{"Images", ""}, {"Language", "en"}, {"ShareReplays", scenario == "sharing"}, {"Zoom", 100}};
}

}  // namespace

namespace {

int run_scenario(const std::string& name, const fs::path& scratch) {
  Scenario scenario{name, scratch, {}, {}};
  scenario.record = scenario.root / "record";
  scenario.release = scenario.root / "release";
  // A stand-in Secret Service started by the test script reads these two paths.
  if (const char* record = g_getenv("ZEPHLORA_TEST_RECORD")) scenario.record = record;
  if (const char* release = g_getenv("ZEPHLORA_TEST_RELEASE")) scenario.release = release;
  if (scenario.name == "link") install_standin_browser(scenario.root, scenario.record, scenario.release);

  auto* store = new Store;
  store->data_dir = scenario.root / "data";
  store->folder = scenario.root / "replays";
  store->settings = settings_for(scenario.name);
  fs::create_directories(store->data_dir / "imports");
  fs::create_directories(store->folder);

  auto context = shell::assemble_app_context();
  if (!context.ok()) {
    std::fprintf(stderr, "FAILED: %s\n", context.error().c_str());
    return 1;
  }
  auto web = shell::testing::test_web_context(scenario.root, context->security_policy);

  auto* application = new shell::Application("org.kestrava.tracker.responsivetest" + std::to_string(::getpid()));
  application->set_web_context_options(web);
  application->set_dispatcher([&scenario, application, store](Request request, Responder respond) {
    if (test_command(scenario, *application, request, respond)) return true;
    return invoke_handler(CommandContext{*store, application->services()}, std::move(request), std::move(respond));
  });

  int failures = -1;
  application->set_setup_hook([&](shell::Application& app) {
    app.listen_once("result", [&](const std::string& payload) {
      const auto result = nlohmann::json::parse(payload);
      const auto& reported = result.at("failures");
      for (const auto& failure : reported) std::fprintf(stderr, "FAILED: %s\n", failure.get<std::string>().c_str());
      for (const auto& line : result.at("measured"))
        std::fprintf(stderr, "%s: %s\n", scenario.name.c_str(), line.get<std::string>().c_str());
      failures = static_cast<int>(reported.size());
      app.exit(failures == 0 ? 0 : 1);
    });
  });
  // A guard against a page that never reports, far beyond the seconds a scenario takes.
  g_timeout_add_seconds(
      600,
      [](gpointer data) -> gboolean {
        std::fprintf(stderr, "FAILED: the test page did not report within 600 s\n");
        static_cast<shell::Application*>(data)->exit(1);
        return G_SOURCE_REMOVE;
      },
      application);

  auto status = application->run(std::move(context).value(), "shell_responsive_test");
  if (!status.ok()) {
    std::fprintf(stderr, "FAILED: %s\n", status.error().c_str());
    std::_Exit(1);
  }
  if (failures == 0) std::fprintf(stderr, "%s: responsive window test passed\n", scenario.name.c_str());
  // Dialogs, the stand-in browser's launch and worker tasks may still be about: end without destructors.
  std::fflush(nullptr);
  std::_Exit(*status != 0 ? *status : (failures == 0 ? 0 : 1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s link|sharing|pool|zoom\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  const fs::path scratch = shell::testing::make_scratch_folder("zephlora-responsive-test.XXXXXX");
  return shell::testing::run_then_remove(scratch, [&] { return run_scenario(name, scratch); });
}
