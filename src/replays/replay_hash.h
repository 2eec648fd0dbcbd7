#pragma once
// The identity of a replay: the SHA-256 of its bytes as 64 upper-case hexadecimal digits.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zephlora {

std::string replay_hash(std::span<const std::uint8_t> bytes);

/// The same identity for bytes that arrive piece by piece.
class ReplayHasher {
 public:
  ReplayHasher();
  ~ReplayHasher();
  ReplayHasher(const ReplayHasher&) = delete;
  ReplayHasher& operator=(const ReplayHasher&) = delete;

  void update(std::span<const std::uint8_t> bytes);
  /// The identity of everything passed to update; call once.
  std::string finish();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace zephlora
