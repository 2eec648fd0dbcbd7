#pragma once
// Single instance without a session bus: GtkApplication then cannot see a running instance, so a lock
// file and a socket do the same job, in the user's runtime folder, or, where that cannot hold them, in the
// data folder, which every launch on it can use.
#include <gio/gio.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "base/unique_fd.h"

namespace zephlora::shell {

class SingleInstanceFallback {
 public:
  /// Files named after `application_id` in the first of `folders` (in order of preference) that can
  /// hold a lock file; the empty path is the current folder.
  SingleInstanceFallback(std::vector<std::filesystem::path> folders, const std::string& application_id);
  ~SingleInstanceFallback();
  SingleInstanceFallback(const SingleInstanceFallback&) = delete;
  SingleInstanceFallback& operator=(const SingleInstanceFallback&) = delete;

  enum class Claim {
    first,         // this instance holds the lock
    another_runs,  // another instance holds it: hand over
    no_lock,       // no folder can hold a lock file (lock_failure() says why)
  };

  /// Takes the lock in the first folder where a lock file can be opened and locked.
  Claim claim();
  /// After Claim::no_lock: each folder's reason, e.g. `Not a directory at path "/run/user/1000"`,
  /// separated by "; ".
  const std::string& lock_failure() const { return lock_failure_; }

  /// First instance: calls `on_hand_over` on the main loop whenever a later launch hands over.
  void serve(std::function<void()> on_hand_over);

  /// Later launch: tells the first instance, waiting for it at most one second; fails with the reason
  /// when it cannot be reached.
  Status hand_over();

 private:
  /// The socket's address: its name in the locked folder, reached through the folder's descriptor, so it
  /// is that folder's however long its path (a socket address holds 107 bytes).
  std::string socket_address() const;

  std::vector<std::filesystem::path> folders_;
  std::string lock_name_;
  std::string socket_name_;
  UniqueFd folder_fd_;  // the folder of the lock, once claimed
  UniqueFd lock_fd_;
  std::string lock_failure_;
  GSocketService* service_ = nullptr;
  std::function<void()> on_hand_over_;
};

}  // namespace zephlora::shell
