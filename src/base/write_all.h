#pragma once
#include <cstdint>
#include <span>

namespace zephlora {

/// Writes every byte to the descriptor, going on after interruptions and short writes.
/// Returns 0, or the errno value of the write that failed.
int write_all(int fd, std::span<const std::uint8_t> bytes);

}  // namespace zephlora
