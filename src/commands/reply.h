#pragma once
// The three forms of a command's reply: JSON, the raw bytes of a file, or a failure text.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "base/result.h"
#include "base/unique_fd.h"

namespace zephlora {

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
