/*
 * Hashes the bytes in one call, then spells out the digest two digits per byte.
 */
#include "main/replay_hash.h"

#include <openssl/sha.h>

namespace zephlora {

std::string replay_hash(std::span<const std::uint8_t> bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  ::SHA256(bytes.data(), bytes.size(), digest);
  static constexpr char hex_digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(2 * SHA256_DIGEST_LENGTH);
  for (const unsigned char byte : digest) {
    // The high half comes first: 0xA7 gives 'A', then '7'.
    text += hex_digits[byte >> 4];
    text += hex_digits[byte & 0x0F];
  }
  return text;
}

}  // namespace zephlora
