// Loads a small test page into the shell layer's real window and bridge; the page calls commands (a JSON
// reply, raw bytes, a failure text, an unknown command, replies from worker threads), receives a host
// event (after a malformed one) and the files of a real drag from another window, fetches granted and
// refused assets, tries to navigate away, and reports every failed check back.
#include <fcntl.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/console_line.h"
#include "files/held_folder.h"
#include "host/zoom.h"
#include "scratch_run.h"
#include "shell/app_context.h"
#include "shell/application.h"
#include "shell/web_context.h"
#include "shell/window_thread.h"
#include "test_web_context.h"

namespace fs = std::filesystem;
using namespace zephlora;

namespace {

struct Fixture {
  fs::path root;
  fs::path granted, spaced, secret, link;

  explicit Fixture(fs::path scratch) : root(std::move(scratch)) {
    fs::create_directories(root / "art");
    granted = root / "art" / "granted.png";
    spaced = root / "art" / "a b#c%.png";
    secret = root / "art" / "secret.txt";
    link = root / "art" / "link.png";
    std::ofstream(granted) << "granted picture";
    std::ofstream(spaced) << "spaced";
    std::ofstream(secret) << "secret";
    fs::create_symlink(secret, link);
    fs::create_directories(root / "private");
    std::ofstream(root / "private" / "granted.png") << "private picture";
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xff);
    std::ofstream(root / "bytes.bin", std::ios::binary) << bytes;
    std::ofstream(root / "empty.bin", std::ios::binary).flush();
  }
};

/// The values `later` has answered, so that one call can wait to answer until another has.
struct Answered {
  std::mutex mutex;
  std::condition_variable changed;
  std::set<int> values;
};

Answered& answered() {
  static Answered instance;
  return instance;
}

void offer_dragged_files(GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint, guint, gpointer) {
  const char* uris[] = {"file:///tmp/a%20b.reply", "file:///tmp/c.reply", nullptr};
  gtk_selection_data_set_uris(selection, const_cast<gchar**>(uris));
}

/// Drags from the source window onto the page with the X server's test input, as a player's mouse would.
void drag_onto_page() {
  const char* command =
      "xdotool mousemove 1600 200 sleep 0.2 mousedown 1 sleep 0.1 mousemove 1580 220 sleep 0.1 mousemove 1200 400 "
      "sleep 0.1 mousemove 700 400 sleep 0.3 mousemove 705 405 sleep 0.3 mouseup 1";
  GError* error = nullptr;
  if (!g_spawn_command_line_async(command, &error)) {
    std::fprintf(stderr, "xdotool: %s\n", error->message);
    g_error_free(error);
  }
}

/// A small window that offers two files for dragging, as a file manager would.
GtkWidget* drag_source_window() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "drag source");
  gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
  gtk_window_move(GTK_WINDOW(window), 1500, 100);
  GtkWidget* area = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(window), area);
  GtkTargetEntry target = {const_cast<char*>("text/uri-list"), 0, 0};
  gtk_drag_source_set(area, GDK_BUTTON1_MASK, &target, 1, GDK_ACTION_COPY);
  g_signal_connect(area, "drag-data-get", G_CALLBACK(offer_dragged_files), nullptr);
  // The pointer goes there once the display has mapped the window.
  g_signal_connect(window, "map-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                     drag_onto_page();
                     return FALSE;
                   }),
                   nullptr);
  gtk_widget_show_all(window);
  return window;
}

Reply raw_file(const fs::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return Failure{"cannot open " + file.string()};
  return RawFile{std::move(fd), fs::file_size(file)};
}

bool dispatch(const Fixture& fixture, shell::Application& application, Request request, Responder respond) {
  const auto& arguments = std::get<nlohmann::json>(request.arguments);
  if (request.command == "zoom") {
    // The real zoom on a worker thread, as the command runs: every window operation crosses to the
    // window's thread through the shell's services.
    auto percent = arguments.at("value").get<std::uint32_t>();
    std::thread([&application, percent, respond] {
      auto done = zoom(application.services(), percent);
      respond(done.ok() ? Reply(nlohmann::json(nullptr)) : Reply(done.failure()));
    }).detach();
    return true;
  }
  if (request.command == "clipboard") {
    // A 2 x 1 picture put on the clipboard from a worker thread, then read back on the window's thread.
    std::thread([&application, respond] {
      Picture picture{2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 255}};
      auto put = application.services().set_clipboard_image(picture);
      if (!put.ok()) return respond(put.failure());
      shell::post_to_window_thread([respond] {
        GdkPixbuf* back = gtk_clipboard_wait_for_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
        if (!back) return respond(Failure{"no picture on the clipboard"});
        const guint8* pixels = gdk_pixbuf_read_pixels(back);
        respond(nlohmann::json{{"width", gdk_pixbuf_get_width(back)},
                               {"height", gdk_pixbuf_get_height(back)},
                               {"first", {pixels[0], pixels[1], pixels[2]}}});
        g_object_unref(back);
      });
    }).detach();
    return true;
  }
  if (request.command == "window_state") {
    auto size = application.services().outer_size();
    auto maximized = application.services().is_maximized();
    auto monitor = application.services().current_monitor();
    if (!size.ok() || !maximized.ok() || !monitor.ok() || !*monitor) {
      respond(Failure{"window state unavailable"});
      return true;
    }
    respond(nlohmann::json{{"zoom", webkit_web_view_get_zoom_level(application.main_window()->view())},
                           {"width", size->width},
                           {"height", size->height},
                           {"maximized", *maximized},
                           {"workWidth", (*monitor)->width},
                           {"workHeight", (*monitor)->height}});
    return true;
  }
  if (request.command == "echo") {
    respond(nlohmann::json{{"got", arguments}});
  } else if (request.command == "nothing") {
    respond(nlohmann::json(nullptr));
  } else if (request.command == "bytes") {
    respond(raw_file(fixture.root / arguments.at("name").get<std::string>()));
  } else if (request.command == "fail") {
    respond(Failure{"Unknown replay"});
  } else if (request.command == "later") {
    // Answered from a thread of its own; with "after", only once that value has been answered.
    int value = arguments.at("value").get<int>();
    std::optional<int> after;
    if (arguments.contains("after")) after = arguments.at("after").get<int>();
    std::thread([respond, value, after] {
      Answered& record = answered();
      std::unique_lock lock(record.mutex);
      if (after) record.changed.wait(lock, [&] { return record.values.contains(*after); });
      respond(nlohmann::json(value));
      record.values.insert(value);
      record.changed.notify_all();
    }).detach();
  } else if (request.command == "save-granted") {
    // The way an editor saves: a new file renamed over the granted one.
    std::ofstream(fixture.root / "art" / ".granted.png.tmp") << "saved picture";
    fs::rename(fixture.root / "art" / ".granted.png.tmp", fixture.granted);
    respond(nullptr);
  } else if (request.command == "swap-art-folder") {
    // The folder of the granted pictures, below the folder they were granted in, becomes a link to a
    // private folder holding a file of the same name.
    fs::rename(fixture.root / "art", fixture.root / "art-moved");
    fs::create_directory_symlink(fixture.root / "private", fixture.root / "art");
    respond(nullptr);
  } else if (request.command == "files") {
    respond(nlohmann::json{{"granted", fixture.granted.string()},
                           {"spaced", fixture.spaced.string()},
                           {"secret", fixture.secret.string()},
                           {"link", fixture.link.string()},
                           {"folder", fixture.granted.parent_path().string()}});
  } else {
    return false;
  }
  return true;
}

/// Navigations the page asks for and loads the view starts, seen from the host.
struct NavigationWatch {
  shell::Application* application = nullptr;
  std::vector<std::string> foreign_loads;  // loads started for an address that is not the page's
};

/// Tells the page once the window has decided on a navigation away from it ("decide-policy" runs the
/// window's own handler; this hook sees every emission and answers after it).
gboolean note_navigation(GSignalInvocationHint*, guint, const GValue* parameters, gpointer data) {
  if (g_value_get_enum(&parameters[2]) != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return TRUE;
  auto* decision = WEBKIT_NAVIGATION_POLICY_DECISION(g_value_get_object(&parameters[1]));
  WebKitURIRequest* request =
      webkit_navigation_action_get_request(webkit_navigation_policy_decision_get_navigation_action(decision));
  const std::string uri = webkit_uri_request_get_uri(request);
  if (uri.rfind("https://example.invalid/", 0) != 0) return TRUE;
  g_idle_add(
      [](gpointer data) -> gboolean {
        static_cast<NavigationWatch*>(data)->application->services().emit("navigation-decided", nullptr);
        return G_SOURCE_REMOVE;
      },
      data);
  return TRUE;
}

void note_load_start(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  const char* uri = webkit_web_view_get_uri(view);
  if (event == WEBKIT_LOAD_STARTED && uri && std::string(uri).rfind("https://example.invalid", 0) == 0)
    static_cast<NavigationWatch*>(data)->foreign_loads.push_back(uri);
}

int run_bridge_test(int argc, char** argv, const fs::path& scratch) {
  // --profile DIR keeps the web view's profile there; --expect-kept wants the mark an earlier run left.
  std::string profile;
  bool expect_kept = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--profile" && i + 1 < argc) profile = argv[++i];
    if (argument == "--expect-kept") expect_kept = true;
  }

  // A uri-list as GTK hands it over on a drop: only local files whose paths are text count.
  const char* uris[] = {"file:///tmp/a%20b.reply", "https://example.org/x", "file:///tmp/j%F6rg.reply",
                        "file:///tmp/c.reply", nullptr};
  auto paths = shell::paths_from_uri_list(uris);
  if (paths != std::vector<std::string>{"/tmp/a b.reply", "/tmp/c.reply"}) {
    std::fprintf(stderr, "FAILED: paths_from_uri_list\n");
    return 1;
  }

  Fixture fixture(scratch);
  auto context = shell::assemble_app_context();
  if (!context.ok()) {
    std::fprintf(stderr, "FAILED: %s\n", context.error().c_str());
    return 1;
  }
  fs::path profile_root = profile.empty() ? fixture.root : fs::path(profile);
  auto web = shell::testing::test_web_context(profile_root, context->security_policy);

  bool reported = false;
  std::size_t reported_failures = 0;
  shell::Application application("org.kestrava.tracker.bridgetest" + std::to_string(::getpid()));
  application.set_web_context_options(web);
  NavigationWatch navigation{&application, {}};
  g_type_class_ref(WEBKIT_TYPE_WEB_VIEW);
  g_signal_add_emission_hook(g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW), 0, note_navigation, &navigation,
                             nullptr);
  application.set_dispatcher([&](Request request, Responder respond) {
    return dispatch(fixture, application, std::move(request), std::move(respond));
  });
  std::vector<std::pair<std::string, std::string>> console;
  application.set_console_sink([&](const std::string& level, const std::string& text) {
    console.emplace_back(level, text);
    write_console_line(level, text);
  });
  application.set_setup_hook([&](shell::Application& app) {
    for (const auto& file : {fixture.granted, fixture.spaced}) {
      if (!app.grants().grant(HeldFolder::open(fixture.root).value(), file.lexically_relative(fixture.root)).ok())
        std::fprintf(stderr, "could not grant %s\n", file.c_str());
    }
    app.listen("want-ping", [&](const std::string& payload) {
      // An event message whose parameters have another type goes first: the extension drops it unread, and
      // the page still gets the real event after it.
      webkit_web_view_send_message_to_page(app.main_window()->view(),
                                           webkit_user_message_new("event", g_variant_new("(s)", "ping")), nullptr,
                                           nullptr, nullptr);
      app.services().emit("ping", nlohmann::json::parse(payload));
    });
    app.listen("want-drop", [&](const std::string&) { drag_source_window(); });
    g_signal_connect(app.main_window()->view(), "load-changed", G_CALLBACK(note_load_start), &navigation);
    app.listen_once("result", [&](const std::string& payload) {
      auto result = nlohmann::json::parse(payload);
      auto failures = result.at("failures");
      if (expect_kept && result.at("markBefore") != "kept")
        failures.push_back("the page's local storage was not kept: " + result.at("markBefore").dump());
      const std::vector<std::pair<std::string, std::string>> expected_console = {
          {"error", "bridge console: first line\nsecond line"},
          {"warning", "bridge console: a warning"},
          {"error", "Error: bridge console: an error object"}};
      for (const auto& uri : navigation.foreign_loads) failures.push_back("the window started to load " + uri);
      for (const auto& message : expected_console) {
        if (std::ranges::find(console, message) == console.end())
          failures.push_back("the console message \"" + message.second + "\" did not reach the host");
      }
      for (const auto& failure : failures) std::fprintf(stderr, "FAILED: %s\n", failure.get<std::string>().c_str());
      reported_failures = failures.size();
      reported = true;
      // The page closes the window next, which ends the run.
    });
  });
  // A guard against a page that never reports, far beyond the few seconds the checks take.
  g_timeout_add_seconds(
      600,
      [](gpointer data) -> gboolean {
        std::fprintf(stderr, "FAILED: the test page did not report within 600 s\n");
        static_cast<shell::Application*>(data)->exit(1);
        return G_SOURCE_REMOVE;
      },
      &application);

  auto status = application.run(std::move(context).value(), "shell_bridge_test");
  if (!status.ok()) {
    std::fprintf(stderr, "FAILED: %s\n", status.error().c_str());
    return 1;
  }
  if (*status != 0) return *status;
  if (!reported) {
    std::fprintf(stderr, "FAILED: the window closed before the page reported\n");
    return 1;
  }
  std::fprintf(stderr, reported_failures == 0 ? "bridge test passed\n" : "bridge test failed\n");
  // End the way zephlora ends (no static destructors), so the profile test sees what the program keeps.
  std::fflush(nullptr);
  std::_Exit(reported_failures == 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path scratch = shell::testing::make_scratch_folder("zephlora-bridge-test.XXXXXX");
  return shell::testing::run_then_remove(scratch, [&] { return run_bridge_test(argc, argv, scratch); });
}
