/*
 * Implements the shell interface in memory, so code that opens dialogs or moves the window can be
 * tested without a desktop. A test sets the answer fields and the failures map beforehand, then
 * reads the recorded calls and the changed window state. Each window operation first goes through
 * one private helper that records its name and looks up a planned failure. Events, asset grants
 * and clipboard images are accepted and dropped.
 */
#pragma once
// A stand-in for the desktop shell: dialogs answer from fields, window operations are recorded in
// order and can be made to fail one by one.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "main/shell_services.h"

namespace zephlora::testing {

class StubShell : public ShellServices {
 public:
  // Dialog answers; none is a cancelled dialog.
  std::optional<std::filesystem::path> chosen_folder;
  // No value means cancelled, which differs from an empty list of chosen files.
  std::optional<std::vector<std::filesystem::path>> chosen_files;
  std::vector<FileFilter> file_dialog_filters;
  int folder_dialogs = 0;

  // The window.
  bool maximized = false;
  bool fullscreen = false;
  std::optional<MonitorInfo> monitor = MonitorInfo{1.0, 0, 0, 3840, 2160};
  WindowPosition position{100, 100};
  WindowSize size{1350, 806};
  // Stays empty until a zoom call succeeds, so a test can tell "not set" from a factor of 1.0.
  std::optional<double> zoom_factor;
  /// Operation name to the failure text it answers with.
  std::map<std::string, std::string> failures;
  /// Names of the window operations called, in order.
  std::vector<std::string> calls;

  void emit(std::string_view, const nlohmann::json&) override {}
  void grant_asset(const std::filesystem::path&) override {}
  std::optional<std::filesystem::path> pick_folder() override {
    ++folder_dialogs;
    return chosen_folder;
  }
  std::optional<std::vector<std::filesystem::path>> pick_files(const FileFilter& filter) override {
    file_dialog_filters.push_back(filter);
    return chosen_files;
  }
  // Behaves as a cancelled dialog whatever the test has set, and leaves no record.
  std::optional<std::filesystem::path> pick_save_path(std::string_view, const FileFilter&) override {
    return std::nullopt;
  }

  Status set_zoom_factor(double factor) override {
    // The failure check comes before the assignment, so a failed operation leaves the state as it
    // was. The other setters keep the same order.
    if (auto failed = fails("set_zoom_factor")) return *failed;
    zoom_factor = factor;
    return success();
  }
  Result<bool> is_maximized() override { return answer("is_maximized", maximized); }
  Result<bool> is_fullscreen() override { return answer("is_fullscreen", fullscreen); }
  Result<std::optional<MonitorInfo>> current_monitor() override { return answer("current_monitor", monitor); }
  Status set_size(WindowSize new_size) override {
    if (auto failed = fails("set_size")) return *failed;
    size = new_size;
    return success();
  }
  Result<WindowPosition> outer_position() override { return answer("outer_position", position); }
  Result<WindowSize> outer_size() override { return answer("outer_size", size); }
  Status set_position(WindowPosition new_position) override {
    if (auto failed = fails("set_position")) return *failed;
    position = new_position;
    return success();
  }
  Status set_clipboard_image(const RgbaImage&) override { return success(); }

 private:
  // Records the call before looking for a failure, so failed attempts also appear in `calls`. A
  // planned failure stays in the map and repeats until the test removes it.
  std::optional<Failure> fails(const std::string& operation) {
    calls.push_back(operation);
    if (auto found = failures.find(operation); found != failures.end()) return Failure{found->second};
    return std::nullopt;
  }
  template <class T>
  Result<T> answer(const std::string& operation, const T& value) {
    // Getters share this path, so reading the window state is recorded and can fail just like
    // changing it.
    if (auto failed = fails(operation)) return *failed;
    return value;
  }
};

}  // namespace zephlora::testing
