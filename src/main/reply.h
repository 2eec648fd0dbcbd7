#pragma once
// The three forms of a command's reply: JSON, the raw bytes of a file, or a failure text.
#include <unistd.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "main/result.h"

namespace zephlora {

/// Owns one open file descriptor and closes it when dropped.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

/// A raw-bytes reply: a read-only descriptor of a file the command has already checked and opened,
/// with its length at the time it was opened. The shell passes the descriptor to the page's process, where
/// the bridge extension reads the file into one reused buffer and gives the page a copy of it.
struct RawFile {
  UniqueFd fd;
  std::uint64_t length = 0;
};

using Reply = std::variant<nlohmann::json, RawFile, Failure>;

/// Turns a command body's result into its reply.
inline Reply reply_from(Result<nlohmann::json> result) {
  if (result.ok()) return std::move(result).value();
  return result.failure();
}

}  // namespace zephlora
