#pragma once
#include <cstdint>
#include <span>

#include "base/result.h"

namespace zephlora {

/// Writes every byte to the descriptor, going on after interruptions and short writes. Fails with the
/// failure of the write that failed (errno_failure).
Status write_all(int fd, std::span<const std::uint8_t> bytes);

}  // namespace zephlora
