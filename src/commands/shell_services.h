#pragma once
// What the host's commands need from the desktop shell. The GTK/WebKitGTK layer in src/shell implements
// it; tests use stand-ins. Operations on the window are carried out on the window's thread and the caller
// waits for their answer (called on that thread, they run at once); an event is only queued there. The
// dialogs are awaited by the caller, so only the worker threads of asynchronous commands call them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "files/held_folder.h"
#include "pictures/picture.h"

namespace zephlora {

/// One named filter of a file dialog, e.g. "Replay" with {"reply"}.
struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

/// The monitor that holds the window: scale factor and work area, in physical pixels.
struct MonitorInfo {
  double scale = 1.0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct WindowPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct WindowSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  /// Sends an event to the page (e.g. "art-progress" with a number).
  virtual void emit(std::string_view event, const nlohmann::json& payload) = 0;

  /// Lets the page load one local file through the asset scheme: the file at `relative` below the held
  /// folder `root`, named by the root's path and `relative` joined. Fails (and grants nothing) when it is
  /// not a regular file or a link stands on the way from the root or in its place.
  virtual Status grant_asset(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative) = 0;

  // Native dialogs, shown by the window's thread; the caller waits for the player without holding one of
  // the pool's threads (run_blocking). None when cancelled.
  virtual std::optional<std::filesystem::path> pick_folder() = 0;
  virtual std::optional<std::vector<std::filesystem::path>> pick_files(const FileFilter& filter) = 0;
  virtual std::optional<std::filesystem::path> pick_save_path(std::string_view suggested_name,
                                                              const FileFilter& filter) = 0;

  // The window "main" and its web view.
  virtual Status set_zoom_factor(double factor) = 0;
  virtual Result<bool> is_maximized() = 0;
  virtual Result<bool> is_fullscreen() = 0;
  virtual Result<std::optional<MonitorInfo>> current_monitor() = 0;
  virtual Status set_size(WindowSize size) = 0;
  virtual Result<WindowPosition> outer_position() = 0;
  virtual Result<WindowSize> outer_size() = 0;
  virtual Status set_position(WindowPosition position) = 0;

  /// Puts a picture on the system clipboard: RGBA, 4 channels.
  virtual Status set_clipboard_image(const Picture& picture) = 0;
};

}  // namespace zephlora
