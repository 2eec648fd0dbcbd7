/*
 * Window operations all pass through two private helpers: window_call logs the name and looks for
 * an injected failure, and window_answer adds the value to return when there is none. An operation
 * is therefore logged even when it fails, and a failing setter leaves its field unchanged. A
 * successful setter writes the field that the matching query returns. Dialogs and the clipboard
 * stay out of that log and have records of their own. The mutex covers the lists of events and
 * grants.
 */
#pragma once
// A stand-in for the desktop shell: records events and grants, answers every window query with a
// fixed value and every dialog with "cancelled" unless a test sets an answer. Window operations are
// recorded in order, and each can be made to fail with a text.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/shell_services.h"

namespace zephlora::testing {

class FakeShellServices : public ShellServices {
 public:
  void emit(std::string_view event, const nlohmann::json& payload) override {
    std::lock_guard lock(mutex);
    events.emplace_back(std::string(event), payload);
  }
  // The folder and the relative path are joined first, and both the refusal check and the record
  // use the result: root /a with b/c.jpg gives /a/b/c.jpg.
  Status grant_asset(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative) override {
    const std::filesystem::path file = root->path() / relative;
    std::lock_guard lock(mutex);
    // A refused file is not added to `granted`, which thus lists successful grants only.
    if (refused_grants.contains(file)) return Failure{"Not a granted file"};
    granted.push_back(file);
    return success();
  }
  std::optional<std::filesystem::path> pick_folder() override {
    // Counted before the answer is given, so a cancelled dialog counts as well.
    ++folder_dialogs;
    return folder_answer;
  }
  std::optional<std::vector<std::filesystem::path>> pick_files(const FileFilter& filter) override {
    file_dialogs.push_back(filter);
    return files_answer;
  }
  std::optional<std::filesystem::path> pick_save_path(std::string_view suggested_name,
                                                      const FileFilter& filter) override {
    save_names.emplace_back(suggested_name);
    file_dialogs.push_back(filter);
    return save_answer;
  }
  Status set_zoom_factor(double factor) override {
    // Leaves before the assignment, so after an injected failure `zoom_factor` still holds the
    // earlier value.
    if (auto failed = window_call("set_zoom_factor")) return *failed;
    zoom_factor = factor;
    return success();
  }
  Result<bool> is_maximized() override { return window_answer("is_maximized", maximized); }
  Result<bool> is_fullscreen() override { return window_answer("is_fullscreen", fullscreen); }
  Result<std::optional<MonitorInfo>> current_monitor() override { return window_answer("current_monitor", monitor); }
  Status set_size(WindowSize size) override {
    if (auto failed = window_call("set_size")) return *failed;
    // The parameter hides the field of the same name, hence `this->`.
    this->size = size;
    return success();
  }
  Result<WindowPosition> outer_position() override { return window_answer("outer_position", position); }
  Result<WindowSize> outer_size() override { return window_answer("outer_size", size); }
  Status set_position(WindowPosition position) override {
    if (auto failed = window_call("set_position")) return *failed;
    this->position = position;
    return success();
  }
  Status set_clipboard_image(const Picture& image) override {
    // Checked apart from `window_failures`; an entry there has no effect on the clipboard.
    if (clipboard_failure) return Failure{*clipboard_failure};
    clipboard = image;
    return success();
  }

  // Public, so a test can hold it while it reads `events` or `granted` during calls on other
  // threads. It must not be held by the thread that calls emit or grant_asset, which lock it
  // themselves.
  std::mutex mutex;
  std::vector<std::pair<std::string, nlohmann::json>> events;
  std::vector<std::filesystem::path> granted;
  // Holds joined paths, not the relative ones passed to grant_asset.
  std::set<std::filesystem::path> refused_grants;  // grant_asset fails for these
  std::optional<std::filesystem::path> folder_answer;
  std::optional<std::vector<std::filesystem::path>> files_answer;
  std::optional<std::filesystem::path> save_answer;
  std::vector<FileFilter> file_dialogs;
  std::vector<std::string> save_names;
  // Starts at 1.0, so a command that sets 1.0 can be told from one that sets nothing only by
  // `window_calls`.
  double zoom_factor = 1.0;
  bool maximized = false;
  bool fullscreen = false;
  std::optional<MonitorInfo> monitor = MonitorInfo{1.0, 0, 0, 1920, 1080};
  WindowSize size{1350, 806};
  WindowPosition position{0, 0};
  std::optional<Picture> clipboard;
  std::optional<std::string> clipboard_failure;
  int folder_dialogs = 0;
  /// Window operations by name ("set_zoom_factor", "is_maximized", ...) in the order they were called.
  std::vector<std::string> window_calls;
  /// Window operation name to the failure text it answers with.
  std::map<std::string, std::string> window_failures;

 private:
  // Returns the failure to pass on, or nothing when the operation may go ahead. Names are matched
  // exactly: window_failures["set_size"] = "x" makes set_size fail with "x".
  std::optional<Failure> window_call(const std::string& operation) {
    window_calls.push_back(operation);
    // The entry is not used up; the operation goes on failing until the test removes it.
    if (auto found = window_failures.find(operation); found != window_failures.end()) return Failure{found->second};
    return std::nullopt;
  }
  // T is the type of the field itself. For current_monitor that is an optional, so having no
  // monitor is a success with an empty value and not a failure.
  template <class T>
  Result<T> window_answer(const std::string& operation, const T& value) {
    if (auto failed = window_call(operation)) return *failed;
    return value;
  }
};

}  // namespace zephlora::testing
