// The first scan of the real program: the program's own start-up, page, bridge and commands on a data folder
// whose replay folder holds `count` realistic replays, page cache warm. Measures the time from start until
// the page lists every replay, beside `cat` of the same files in the same run, and the web process's CPU
// time until then, by thread. With "no-spinner" a user style sheet hides the loading indicator, so the same
// scan runs without its animation. Prints figures; never passes or fails on time.
// Run: scripts/with-desktop.sh build/startup_bench [count=1000] [spinner|no-spinner] [fixture folder]
//   A fixture folder that already holds exactly `count` replays is used as it is (and kept); else the
//   replays are written into it, or into the scratch folder when none is given.
#include <glib.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../support/page_bench.h"
#include "host/command_table.h"
#include "host/startup.h"
#include "shell/app_context.h"
#include "shell/application.h"

namespace fs = std::filesystem;
using namespace zephlora;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<fs::path> replay_files(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".reply") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool write_fixtures(const fs::path& folder, int count) {
  return bench::source_command_output(BENCH_SOURCE_DIR, "npx tsx bench/scan/fixtures.ts '" + folder.string() + "' " +
                                                            std::to_string(count) + " 1")
      .has_value();
}

/// Milliseconds of one `cat` of all the files, its output discarded.
double time_cat(const std::vector<fs::path>& files) {
  std::vector<std::string> texts;
  for (const auto& file : files) texts.push_back(file.string());
  std::vector<gchar*> argv{const_cast<gchar*>("cat")};
  for (auto& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  gint status = 0;
  auto start = Clock::now();
  bool ran = g_spawn_sync(nullptr, argv.data(), nullptr,
                          static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL), nullptr, nullptr,
                          nullptr, nullptr, &status, nullptr);
  auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return ran && status == 0 ? elapsed : -1;
}

/// One process's threads: name and CPU seconds (user + system).
struct ThreadTime {
  std::string name;
  double seconds;
};

std::optional<std::string> read_text(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The CPU seconds in a /proc stat line (fields 14 and 15, after the name in parentheses).
double stat_seconds(const std::string& stat) {
  auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::vector<std::string> fields;
  std::string field;
  for (char c : stat.substr(close + 2)) {
    if (c == ' ') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (fields.size() < 13) return 0;
  return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<ThreadTime> thread_times(pid_t pid) {
  std::vector<ThreadTime> threads;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", error)) {
    auto stat = read_text(entry.path() / "stat");
    auto name = read_text(entry.path() / "comm");
    if (!stat || !name) continue;
    if (!name->empty() && name->back() == '\n') name->pop_back();
    threads.push_back({*name, stat_seconds(*stat)});
  }
  return threads;
}

/// The web process started for this program (a descendant named WebKitWebProcess), or 0.
pid_t find_web_process() {
  std::map<pid_t, pid_t> parents;
  std::vector<pid_t> candidates;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    pid_t pid = std::atoi(entry.path().filename().c_str());
    if (pid <= 0) continue;
    auto stat = read_text(entry.path() / "stat");
    if (!stat) continue;
    auto close = stat->rfind(')');
    if (close == std::string::npos) continue;
    parents[pid] = std::atoi(stat->c_str() + close + 4);
    if (stat->find("(WebKitWebProces") != std::string::npos) candidates.push_back(pid);
  }
  for (pid_t candidate : candidates) {
    for (pid_t at = candidate; at > 1 && parents.count(at); at = parents[at]) {
      if (at == ::getpid()) return candidate;
    }
  }
  return 0;
}

/// With ZEPHLORA_BENCH_PROBE set: times the decoder worker's round trips (from a request's post until its reply
/// arrives) and the gaps between them (from a reply until the next post: the read and the page's own work), for
/// telling where a scan's time goes. The probe's reply listener is added as the worker is made, before the page
/// sets its own handler, so it runs first, before the page can post the next request; and each reply is
/// matched with its request by order, as the worker answers in order.
constexpr const char* probe_script = R"(
(() => {
  const probe = { posts: 0, replies: 0, roundMs: 0, betweenMs: 0 };
  window.scanProbe = probe;
  const sent = [];
  let lastReply = 0;
  const PageWorker = window.Worker;
  window.Worker = class extends PageWorker {
    constructor(...args) {
      super(...args);
      this.addEventListener("message", () => {
        lastReply = performance.now();
        probe.roundMs += lastReply - sent.shift();
        probe.replies++;
      });
    }
    postMessage(...args) {
      const now = performance.now();
      if (lastReply) probe.betweenMs += now - lastReply;
      sent.push(now);
      probe.posts++;
      return super.postMessage(...args);
    }
  };
})();
)";

/// Counts the listed matches: the win-loss figures of every goddess combination, added up.
/// Also hands back the probe's figures, when there is a probe.
constexpr const char* listed_script =
    "JSON.stringify({listed: [...document.querySelectorAll('button.row.line > b.right')].reduce((sum, b) => "
    "sum + b.textContent.split('-').reduce((a, n) => a + Number(n), 0), 0), probe: window.scanProbe ?? null})";

struct Run {
  int count = 0;
  bool spinner = true;
  Clock::time_point start;
  shell::Application* application = nullptr;
  WebKitWebView* view = nullptr;
  bool polling = false;
  double loaded_ms = 0;
  std::vector<ThreadTime> web_threads_at_load;
  std::optional<double> listed_ms;
  std::string probe;
  /// With ZEPHLORA_BENCH_PROBE: the web process's threads, sampled every second after the page has loaded.
  std::vector<std::pair<double, std::vector<ThreadTime>>> samples;
  pid_t web_process = 0;
  std::vector<ThreadTime> web_threads;
  double host_seconds = 0;
};

void poll(Run& run);

void on_listed_count(GObject* view, GAsyncResult* result, gpointer data) {
  auto& run = *static_cast<Run*>(data);
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  nlohmann::json state;
  if (value != nullptr) {
    gchar* text = jsc_value_to_string(value);
    state = nlohmann::json::parse(text, nullptr, false);
    g_free(text);
    g_object_unref(value);
  }
  int listed = state.is_object() ? state.value("listed", 0) : 0;
  if (state.is_object() && !state["probe"].is_null()) run.probe = state["probe"].dump();
  if (listed >= run.count) {
    run.listed_ms = std::chrono::duration<double, std::milli>(Clock::now() - run.start).count();

    run.web_process = find_web_process();
    if (run.web_process != 0) run.web_threads = thread_times(run.web_process);
    for (const auto& thread : thread_times(::getpid())) run.host_seconds += thread.seconds;
    run.application->exit(0);
    return;
  }
  g_timeout_add_once(
      50, [](gpointer data) { poll(*static_cast<Run*>(data)); }, data);
}

/// CPU seconds by thread name, less those of `before` (threads are matched by name).
std::vector<std::pair<std::string, double>> by_name(const std::vector<ThreadTime>& threads,
                                                    const std::vector<ThreadTime>& before = {}) {
  std::map<std::string, double> sums;
  for (const auto& thread : threads) sums[thread.name] += thread.seconds;
  for (const auto& thread : before) sums[thread.name] -= thread.seconds;
  std::vector<std::pair<std::string, double>> sorted(sums.begin(), sums.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted;
}

double total(const std::vector<std::pair<std::string, double>>& threads) {
  double sum = 0;
  for (const auto& [name, seconds] : threads) sum += seconds;
  return sum;
}

void poll(Run& run) {
  webkit_web_view_evaluate_javascript(run.view, listed_script, -1, nullptr, nullptr, nullptr, on_listed_count, &run);
}

void print_figures(const Run& run, double megabytes, double cat_ms) {
  std::printf("first scan in the program (WebKitGTK %u.%u.%u), %d replays, %.1f MiB, warm page cache, spinner %s\n",
              webkit_get_major_version(), webkit_get_minor_version(), webkit_get_micro_version(), run.count, megabytes,
              run.spinner ? "shown" : "hidden by a user style sheet");
  std::printf("  time from start until all are listed  %10.0f ms  (%.2f ms per replay, %.2f ms per MiB)\n",
              *run.listed_ms, *run.listed_ms / run.count, *run.listed_ms / megabytes);
  std::printf("  cat of the same files                 %10.1f ms  ratio %.1fx\n", cat_ms, *run.listed_ms / cat_ms);
  std::printf("  of which after the page had loaded    %10.0f ms  (%.2f ms per replay)\n",
              *run.listed_ms - run.loaded_ms, (*run.listed_ms - run.loaded_ms) / run.count);
  auto whole = by_name(run.web_threads);
  auto scan = by_name(run.web_threads, run.web_threads_at_load);
  std::printf(
      "  web process CPU until listed          %10.2f s   (after the page had loaded %.2f s; program process %.2f s)\n",
      total(whole), total(scan), run.host_seconds);
  if (!run.probe.empty()) std::printf("  probe: %s\n", run.probe.c_str());
  if (!run.samples.empty()) {
    std::printf("  web process CPU by second (s): main, decoder worker, compositor, Skia, llvmpipe (all), other\n");
    const std::vector<ThreadTime>* before = &run.web_threads_at_load;
    for (const auto& [at, threads] : run.samples) {
      double main = 0, worker = 0, compositor = 0, skia = 0, llvmpipe = 0, other = 0;
      for (const auto& [name, seconds] : by_name(threads, *before)) {
        double& slot = name == "WebKitWebProces"      ? main
                       : name == "WebCore: Worker"    ? worker
                       : name == "eadedCompositor"    ? compositor
                       : name.starts_with("Skia")     ? skia
                       : name.starts_with("llvmpipe") ? llvmpipe
                                                      : other;
        slot += seconds;
      }
      std::printf("    %5.1f s  %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f\n", at, main, worker, compositor, skia, llvmpipe,
                  other);
      before = &threads;
    }
  }
  std::printf("    after the page had loaded, by thread:\n");
  for (std::size_t index = 0; index < scan.size() && index < 10; ++index) {
    if (scan[index].second >= 0.01) std::printf("    %-24s %8.2f s\n", scan[index].first.c_str(), scan[index].second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  bool spinner = !(argc > 2 && std::string(argv[2]) == "no-spinner");
  std::string pattern = (fs::temp_directory_path() / "zephlora-startup-bench.XXXXXX").string();
  fs::path root = g_mkdtemp(pattern.data());
  fs::path replays = argc > 3 ? fs::path(argv[3]) : root / "replays";
  fs::create_directories(replays);
  fs::create_directories(root / "data");
  if (replay_files(replays).size() != static_cast<std::size_t>(count) && !write_fixtures(replays, count))
    return bench::fixtures_not_written(root);
  auto files = replay_files(replays);
  double bytes = 0;
  for (const auto& file : files) bytes += static_cast<double>(fs::file_size(file));

  // The data folder of a returning player: replay folder chosen, English interface, sharing answered (off).
  std::ofstream(root / "data" / "folder.txt") << replays.string();
  std::ofstream(root / "data" / "settings.json") << R"({"Images":"","Language":"en","ShareReplays":false,"Zoom":100})";
  std::ofstream(root / "data" / "tauri-sharing-consent") << "1";
  ::setenv("ZEPHLORA_DATA", (root / "data").c_str(), 1);

  time_cat(files);  // warms the page cache
  std::vector<double> cats{time_cat(files), time_cat(files), time_cat(files)};
  std::sort(cats.begin(), cats.end());

  Run run;
  run.count = count;
  run.spinner = spinner;
  run.start = Clock::now();
  Store* store = open_journal_profile_or_exit().release();
  auto* application =
      new shell::Application(std::string(application_id) + ".startupbench" + std::to_string(::getpid()));
  run.application = application;
  shell::WebContextOptions web;
  web.extension_dir = BENCH_EXTENSION_DIR;
  web.website_data_dir = root / "webview-data";
  web.cache_dir = root / "webview-cache";
  application->set_dispatcher([store, application](Request request, Responder respond) {
    return invoke_handler(CommandContext{*store, application->services()}, std::move(request), std::move(respond));
  });
  application->set_page_load_hook([&run](WebKitWebView* view, WebKitLoadEvent event) {
    run.view = view;
    if (event == WEBKIT_LOAD_STARTED && std::getenv("ZEPHLORA_BENCH_PROBE") != nullptr) {
      auto* script = webkit_user_script_new(probe_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
      webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view), script);
      webkit_user_script_unref(script);
    }
    if (event == WEBKIT_LOAD_STARTED && std::getenv("ZEPHLORA_BENCH_FEATURES") != nullptr) {
      // Web view features for an experiment, "Name=1,Other=0" (see webkit_settings_get_all_features).
      WebKitSettings* settings = webkit_web_view_get_settings(view);
      WebKitFeatureList* features = webkit_settings_get_all_features();
      std::string wanted = std::string(",") + std::getenv("ZEPHLORA_BENCH_FEATURES") + ",";
      for (gsize index = 0; index < webkit_feature_list_get_length(features); ++index) {
        WebKitFeature* feature = webkit_feature_list_get(features, index);
        std::string id = webkit_feature_get_identifier(feature);
        for (const char* value : {"0", "1"}) {
          if (wanted.find("," + id + "=" + value + ",") != std::string::npos) {
            webkit_settings_set_feature_enabled(settings, feature, value[0] == '1');
          }
        }
      }
      webkit_feature_list_unref(features);
    }
    if (event == WEBKIT_LOAD_STARTED && std::getenv("ZEPHLORA_BENCH_STYLE") != nullptr) {
      auto* sheet =
          webkit_user_style_sheet_new(std::getenv("ZEPHLORA_BENCH_STYLE"), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                      WEBKIT_USER_STYLE_LEVEL_AUTHOR, nullptr, nullptr);
      webkit_user_content_manager_add_style_sheet(webkit_web_view_get_user_content_manager(view), sheet);
      webkit_user_style_sheet_unref(sheet);
    }
    if (event == WEBKIT_LOAD_STARTED && !run.spinner) {
      auto* sheet = webkit_user_style_sheet_new(".replay-spinner { display: none !important; }",
                                                WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_USER,
                                                nullptr, nullptr);
      webkit_user_content_manager_add_style_sheet(webkit_web_view_get_user_content_manager(view), sheet);
      webkit_user_style_sheet_unref(sheet);
    }
    if (event == WEBKIT_LOAD_FINISHED && !run.polling) {
      run.polling = true;
      run.loaded_ms = std::chrono::duration<double, std::milli>(Clock::now() - run.start).count();
      if (pid_t web_process = find_web_process()) run.web_threads_at_load = thread_times(web_process);
      if (std::getenv("ZEPHLORA_BENCH_PROBE") != nullptr) {
        g_timeout_add(
            1000,
            [](gpointer data) -> gboolean {
              auto& run = *static_cast<Run*>(data);
              if (run.listed_ms) return G_SOURCE_REMOVE;
              if (pid_t web_process = find_web_process()) {
                double at = std::chrono::duration<double>(Clock::now() - run.start).count();
                run.samples.emplace_back(at, thread_times(web_process));
              }
              return G_SOURCE_CONTINUE;
            },
            &run);
      }
      poll(run);
    }
  });
  auto context = shell::assemble_app_context();
  if (!context.ok()) {
    std::fprintf(stderr, "%s\n", context.error().c_str());
    return 1;
  }
  web.security_policy = context->security_policy;
  application->set_web_context_options(web);
  auto ran = application->run(std::move(context).value(), "startup_bench");
  std::error_code ignored;
  fs::remove_all(root, ignored);
  if (!ran.ok() || !run.listed_ms) {
    std::fprintf(stderr, "the program did not list the replays: %s\n", ran.ok() ? "" : ran.error().c_str());
    std::_Exit(1);
  }
  print_figures(run, bytes / 1048576, cats[1]);
  std::fflush(nullptr);
  std::_Exit(0);
}
