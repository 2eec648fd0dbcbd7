#pragma once
// The platform services the host's commands use, served by GTK and WebKitGTK. Callable from any thread:
// everything that touches the window runs on the window's thread and the caller waits for its answer.
#include <functional>

#include "commands/shell_services.h"
#include "files/asset_grants.h"

namespace zephlora::shell {

class MainWindow;

class GtkShellServices : public ShellServices {
 public:
  /// `window` gives the window "main", or null before it exists or after it is gone.
  GtkShellServices(AssetGrants& grants, std::function<MainWindow*()> window);

  void emit(std::string_view event, const nlohmann::json& payload) override;
  Status grant_asset(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative) override;

  std::optional<std::filesystem::path> pick_folder() override;
  std::optional<std::vector<std::filesystem::path>> pick_files(const FileFilter& filter) override;
  std::optional<std::filesystem::path> pick_save_path(std::string_view suggested_name,
                                                      const FileFilter& filter) override;

  Status set_zoom_factor(double factor) override;
  Result<bool> is_maximized() override;
  Result<bool> is_fullscreen() override;
  Result<std::optional<MonitorInfo>> current_monitor() override;
  Status set_size(WindowSize size) override;
  Result<WindowPosition> outer_position() override;
  Result<WindowSize> outer_size() override;
  Status set_position(WindowPosition position) override;

  Status set_clipboard_image(const Picture& image) override;

 private:
  AssetGrants& grants_;
  std::function<MainWindow*()> window_;
};

}  // namespace zephlora::shell
