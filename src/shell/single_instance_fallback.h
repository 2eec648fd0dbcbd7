#pragma once
// Single instance without a session bus: GtkApplication then cannot see a running instance, so a lock
// file and a socket in the user's runtime folder do the same job.
#include <gio/gio.h>

#include <filesystem>
#include <functional>
#include <string>

namespace zephlora::shell {

class SingleInstanceFallback {
 public:
  /// Files named after `application_id` in `folder` (normally the user's runtime folder).
  SingleInstanceFallback(std::filesystem::path folder, const std::string& application_id);
  ~SingleInstanceFallback();
  SingleInstanceFallback(const SingleInstanceFallback&) = delete;
  SingleInstanceFallback& operator=(const SingleInstanceFallback&) = delete;

  /// Takes the lock; false when another instance holds it. Without a usable lock file this instance
  /// counts as the first.
  bool claim();

  /// First instance: calls `on_hand_over` on the main loop whenever a later launch hands over.
  void serve(std::function<void()> on_hand_over);

  /// Later launch: tells the first instance, waiting for it at most one second; failures are ignored.
  void hand_over();

 private:
  std::filesystem::path lock_path_;
  std::filesystem::path socket_path_;
  int lock_fd_ = -1;
  GSocketService* service_ = nullptr;
  std::function<void()> on_hand_over_;
};

}  // namespace zephlora::shell
