#pragma once
// The identity of a replay: the SHA-256 of its bytes as 64 upper-case hexadecimal digits.
#include <cstdint>
#include <span>
#include <string>

namespace zephlora {

std::string replay_hash(std::span<const std::uint8_t> bytes);

}  // namespace zephlora
