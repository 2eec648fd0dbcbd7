#pragma once
// A stand-in for the desktop shell: records events and grants, answers every window query with a
// fixed value and every dialog with "cancelled" unless a test sets an answer.
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/shell_services.h"

namespace zephlora::testing {

class FakeShellServices : public ShellServices {
 public:
  void emit(std::string_view event, const nlohmann::json& payload) override {
    std::lock_guard lock(mutex);
    events.emplace_back(std::string(event), payload);
  }
  void grant_asset(const std::filesystem::path& file) override {
    std::lock_guard lock(mutex);
    granted.push_back(file);
  }
  std::optional<std::filesystem::path> pick_folder() override { return folder_answer; }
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
    zoom_factor = factor;
    return success();
  }
  Result<bool> is_maximized() override { return maximized; }
  Result<bool> is_fullscreen() override { return fullscreen; }
  Result<std::optional<MonitorInfo>> current_monitor() override { return monitor; }
  Status set_size(WindowSize size) override {
    this->size = size;
    return success();
  }
  Result<WindowPosition> outer_position() override { return position; }
  Result<WindowSize> outer_size() override { return size; }
  Status set_position(WindowPosition position) override {
    this->position = position;
    return success();
  }
  Status set_clipboard_image(const RgbaImage& image) override {
    if (clipboard_failure) return Failure{*clipboard_failure};
    clipboard = image;
    return success();
  }

  std::mutex mutex;
  std::vector<std::pair<std::string, nlohmann::json>> events;
  std::vector<std::filesystem::path> granted;
  std::optional<std::filesystem::path> folder_answer;
  std::optional<std::vector<std::filesystem::path>> files_answer;
  std::optional<std::filesystem::path> save_answer;
  std::vector<FileFilter> file_dialogs;
  std::vector<std::string> save_names;
  double zoom_factor = 1.0;
  bool maximized = false;
  bool fullscreen = false;
  std::optional<MonitorInfo> monitor = MonitorInfo{1.0, 0, 0, 1920, 1080};
  WindowSize size{1350, 806};
  WindowPosition position{0, 0};
  std::optional<RgbaImage> clipboard;
  std::optional<std::string> clipboard_failure;
};

}  // namespace zephlora::testing
