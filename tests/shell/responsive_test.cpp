// The real window with the program's own command handler, while another party holds up a command: the
// page runs one scenario (named on the command line) and checks that the window still answers `config`
// at once and that the held command answers when its party lets go. The host adds a few commands of its
// own for the page: the scenario, the window's state, placing the window, a round trip through the window
// manager, and the stand-ins' records.
// In the scenario "art" the party is the art listing's walk, held at its first grant; meanwhile a second
// launch of the application (this program run as "second-launch <id>") must reach the window.
#include <glib.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "build_settings.h"
#include "host/command_table.h"
#include "pictures/png_codec.h"
#include "scratch_run.h"
#include "shell/app_context.h"
#include "shell/application.h"
#include "test_web_context.h"
#include "threads/worker_pool.h"
#include "window_manager_round_trip.h"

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

/// The application's services with one change: while held, each grant of a file to the asset scheme
/// waits until released (or a minute has passed), so the art listing's walk stays under way.
class HeldGrants : public ShellServices {
 public:
  explicit HeldGrants(ShellServices& real) : real_(real) {}

  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }
  /// True once a grant is waiting.
  bool waiting() {
    std::lock_guard lock(mutex_);
    return waiting_;
  }

  Status grant_asset(const std::shared_ptr<const HeldFolder>& root, const fs::path& relative) override {
    {
      std::unique_lock lock(mutex_);
      waiting_ = held_;
      // Let go after a minute in any case, so a window that this holds up still gets to report.
      changed_.wait_for(lock, std::chrono::minutes(1), [this] { return !held_; });
      held_ = false;
    }
    return real_.grant_asset(root, relative);
  }
  void emit(std::string_view event, const nlohmann::json& payload) override { real_.emit(event, payload); }
  std::optional<fs::path> pick_folder() override { return real_.pick_folder(); }
  std::optional<std::vector<fs::path>> pick_files(const FileFilter& filter) override {
    return real_.pick_files(filter);
  }
  std::optional<fs::path> pick_save_path(std::string_view name, const FileFilter& filter) override {
    return real_.pick_save_path(name, filter);
  }
  Status set_zoom_factor(double factor) override { return real_.set_zoom_factor(factor); }
  Result<bool> is_maximized() override { return real_.is_maximized(); }
  Result<bool> is_fullscreen() override { return real_.is_fullscreen(); }
  Result<std::optional<MonitorInfo>> current_monitor() override { return real_.current_monitor(); }
  Status set_size(WindowSize size) override { return real_.set_size(size); }
  Result<WindowPosition> outer_position() override { return real_.outer_position(); }
  Result<WindowSize> outer_size() override { return real_.outer_size(); }
  Status set_position(WindowPosition position) override { return real_.set_position(position); }
  Status set_clipboard_image(const Picture& image) override { return real_.set_clipboard_image(image); }

 private:
  ShellServices& real_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool waiting_ = false;
};

struct Scenario {
  std::string name;
  fs::path root;     // scratch folder of this run
  fs::path record;   // what a stand-in wrote
  fs::path release;  // created to let a holding stand-in answer
  std::string application_id;
  HeldGrants* grants = nullptr;
  int activations = 0;  // of the running application, the first (which opened the window) not counted
  nlohmann::json pictures = nlohmann::json::array();  // the image folder's pictures
  std::string unlisted;                               // a picture beside them that is not granted
};

/// Starts this program as a second launch of the running application; answers with its exit status once
/// it has ended, without waiting on the window's thread (the launch needs that thread's answer).
void start_second_launch(const Scenario& scenario, const Responder& respond) {
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string root = scenario.root.string();
  std::vector<char*> arguments = {self.data(), const_cast<char*>("second-launch"),
                                  const_cast<char*>(scenario.application_id.c_str()), root.data(), nullptr};
  GPid child = 0;
  GError* error = nullptr;
  if (!g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &child, &error)) {
    respond(Failure{error->message});
    g_error_free(error);
    return;
  }
  g_child_watch_add(
      child,
      [](GPid pid, gint status, gpointer data) {
        auto* waiting = static_cast<Responder*>(data);
        (*waiting)(g_spawn_check_wait_status(status, nullptr)
                       ? nlohmann::json(0)
                       : nlohmann::json(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
        g_spawn_close_pid(pid);
        delete waiting;
      },
      new Responder(respond));
}

/// The test's own commands; false for every other name, which goes to the program's handler.
bool test_command(const Scenario& scenario, shell::Application& application, const Request& request,
                  const Responder& respond) {
  const auto& arguments = std::get<nlohmann::json>(request.arguments);
  if (request.command == "test_scenario") {
    respond(nlohmann::json{{"name", scenario.name},
                           {"poolThreads", worker_pool_size()},
                           {"website", build_settings::website_url},
                           {"pictures", scenario.pictures},
                           {"unlisted", scenario.unlisted}});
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
    scenario.grants->release();
    respond(nlohmann::json(nullptr));
  } else if (request.command == "test_art_held") {
    respond(nlohmann::json(scenario.grants->waiting()));
  } else if (request.command == "test_second_launch") {
    start_second_launch(scenario, respond);
  } else if (request.command == "test_activations") {
    respond(nlohmann::json(scenario.activations));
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
  } else if (request.command == "test_settle") {
    shell::testing::round_trip_through_window_manager(application.main_window()->window(),
                                                      [respond] { respond(nlohmann::json(nullptr)); });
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

nlohmann::json settings_for(const Scenario& scenario) {
  const std::string images = scenario.name == "art" ? (scenario.root / "pictures").string() : "";
  return {{"Images", images}, {"Language", "en"}, {"ShareReplays", scenario.name == "sharing"}, {"Zoom", 100}};
}

/// The image folder of the scenario "art": two small PNG pictures (3 x 2 pixels) and a text file.
void make_image_folder(Scenario& scenario) {
  const std::vector<std::uint8_t> pixels(3 * 2 * 4, 0xc0);
  auto png = encode_png(PictureView{3, 2, 4, pixels.data()});
  const fs::path folder = scenario.root / "pictures";
  for (const fs::path& file : {folder / "Card One.png", folder / "set" / "c%23.png"}) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
    scenario.pictures.push_back(file.string());
  }
  std::ofstream(folder / "notes.txt") << "not a picture";
  // Beside the folder: a picture the listing never sees, so never granted.
  scenario.unlisted = (scenario.root / "unlisted.png").string();
  fs::copy_file(folder / "Card One.png", scenario.unlisted);
}

/// The second launch: builds the application under the running one's id, which hands over to it and
/// returns 0. Should it find no running instance, it ends with 3 instead of opening a window.
int second_launch(const std::string& id, const fs::path& root) {
  auto context = shell::assemble_app_context();
  if (!context.ok()) return 2;
  shell::Application application(id);
  application.set_web_context_options(shell::testing::test_web_context(root / "second", context->security_policy));
  application.set_setup_hook([](shell::Application& app) { app.exit(3); });
  auto status = application.run(std::move(context).value(), "shell_responsive_test");
  return status.ok() ? *status : 2;
}

int run_scenario(const std::string& name, const fs::path& scratch) {
  Scenario scenario;
  scenario.name = name;
  scenario.root = scratch;
  scenario.record = scenario.root / "record";
  scenario.release = scenario.root / "release";
  // A stand-in Secret Service started by the test script reads these two paths.
  if (const char* record = g_getenv("ZEPHLORA_TEST_RECORD")) scenario.record = record;
  if (const char* release = g_getenv("ZEPHLORA_TEST_RELEASE")) scenario.release = release;
  if (scenario.name == "link") install_standin_browser(scenario.root, scenario.record, scenario.release);
  if (scenario.name == "art") make_image_folder(scenario);
  scenario.application_id = "org.kestrava.tracker.responsivetest" + std::to_string(::getpid());

  auto* store = new Store;
  store->data_dir = scenario.root / "data";
  store->folder = scenario.root / "replays";
  store->settings = settings_for(scenario);
  fs::create_directories(store->data_dir / "imports");
  fs::create_directories(store->folder);

  auto context = shell::assemble_app_context();
  if (!context.ok()) {
    std::fprintf(stderr, "FAILED: %s\n", context.error().c_str());
    return 1;
  }
  auto web = shell::testing::test_web_context(scenario.root, context->security_policy);

  auto* application = new shell::Application(scenario.application_id);
  application->set_web_context_options(web);
  scenario.grants = new HeldGrants(application->services());
  if (scenario.name == "art") scenario.grants->hold();
  application->set_dispatcher([&scenario, application, store](Request request, Responder respond) {
    if (test_command(scenario, *application, request, respond)) return true;
    return invoke_handler(CommandContext{*store, *scenario.grants}, std::move(request), std::move(respond));
  });

  int failures = -1;
  application->set_setup_hook([&](shell::Application& app) {
    // Runs inside the first activation; every later one is a launch handed over to this instance.
    g_signal_connect(g_application_get_default(), "activate",
                     G_CALLBACK(+[](GApplication*, gpointer data) { ++static_cast<Scenario*>(data)->activations; }),
                     &scenario);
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
  if (argc == 4 && std::string(argv[1]) == "second-launch") return second_launch(argv[2], argv[3]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s link|sharing|pool|zoom|art\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  const fs::path scratch = shell::testing::make_scratch_folder("zephlora-responsive-test.XXXXXX");
  return shell::testing::run_then_remove(scratch, [&] { return run_scenario(name, scratch); });
}
