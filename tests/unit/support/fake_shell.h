/*
 * Lets commands run without a window: a test sets the answer fields, runs a command and then reads
 * what was recorded. The setters write to the same fields that the queries return, so a size set
 * by a command is the size that outer_size reports next. Only emit and grant_asset take the mutex;
 * the other methods work on their fields without it. Reading the public records takes no lock
 * either, so a test should read them once the calls that fill them have ended.
 */
#pragma once
// A stand-in for the desktop shell: records what the commands asked of it and answers from its fields.
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/shell_services.h"

namespace zephlora::testing {

class FakeShell : public ShellServices {
 public:
  // Dialog answers (none = cancelled).
  std::optional<std::filesystem::path> folder_choice;
  // No value means cancelled, which is not the same answer as an empty list.
  std::optional<std::vector<std::filesystem::path>> files_choice;
  std::optional<std::filesystem::path> save_choice;

  // Window state and failures to inject.
  std::optional<MonitorInfo> monitor = MonitorInfo{1.0, 0, 0, 3840, 2160};
  // No method changes this or `fullscreen`; they hold whatever the test sets.
  bool maximized = false;
  bool fullscreen = false;
  WindowPosition position{};
  WindowSize size{1350, 806};
  // While set, set_clipboard_image fails with this text and `clipboard` keeps its former content.
  std::optional<std::string> clipboard_failure;

  // What was asked.
  std::vector<std::pair<std::string, nlohmann::json>> events;
  std::vector<std::filesystem::path> grants;
  // Shared by pick_files and pick_save_path, in the order of the calls; only the latter also adds
  // to `save_names`.
  std::vector<FileFilter> file_dialogs;
  std::vector<std::string> save_names;
  // Empty until a factor is set, so "never asked" differs from "asked for 1.0".
  std::optional<double> zoom_factor;
  std::optional<RgbaImage> clipboard;

  void emit(std::string_view event, const nlohmann::json& payload) override {
    std::lock_guard lock(mutex_);
    events.emplace_back(std::string(event), payload);
  }
  void grant_asset(const std::filesystem::path& file) override {
    std::lock_guard lock(mutex_);
    grants.push_back(file);
  }
  std::optional<std::filesystem::path> pick_folder() override { return folder_choice; }
  std::optional<std::vector<std::filesystem::path>> pick_files(const FileFilter& filter) override {
    file_dialogs.push_back(filter);
    return files_choice;
  }
  std::optional<std::filesystem::path> pick_save_path(std::string_view suggested_name,
                                                      const FileFilter& filter) override {
    save_names.emplace_back(suggested_name);
    file_dialogs.push_back(filter);
    return save_choice;
  }
  Status set_zoom_factor(double factor) override {
    zoom_factor = factor;
    return success();
  }
  Result<bool> is_maximized() override { return maximized; }
  Result<bool> is_fullscreen() override { return fullscreen; }
  Result<std::optional<MonitorInfo>> current_monitor() override { return monitor; }
  Status set_size(WindowSize new_size) override {
    size = new_size;
    return success();
  }
  Result<WindowPosition> outer_position() override { return position; }
  Result<WindowSize> outer_size() override { return size; }
  Status set_position(WindowPosition new_position) override {
    position = new_position;
    return success();
  }
  Status set_clipboard_image(const RgbaImage& image) override {
    if (clipboard_failure) return Failure{*clipboard_failure};
    clipboard = image;
    return success();
  }

 private:
  // Guards `events` and `grants` while they are appended to, and nothing else.
  std::mutex mutex_;
};

}  // namespace zephlora::testing
