/*
 * Hashes replay bytes with OpenSSL's SHA-256, in one call or piece by piece; both ways end in
 * upper_hex, so equal bytes give equal text.
 */
#include "replays/replay_hash.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace zephlora {
namespace {

std::string upper_hex(const unsigned char* digest, std::size_t length) {
  static constexpr char hex_digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(2 * length);
  for (std::size_t at = 0; at < length; ++at) {
    // The high four bits come first: 0xA7 becomes "A7", and 0x05 keeps its zero as "05".
    text += hex_digits[digest[at] >> 4];
    text += hex_digits[digest[at] & 0x0F];
  }
  return text;
}

}  // namespace

std::string replay_hash(std::span<const std::uint8_t> bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  ::SHA256(bytes.data(), bytes.size(), digest);
  return upper_hex(digest, sizeof digest);
}

struct ReplayHasher::Context {
  EVP_MD_CTX* digest = EVP_MD_CTX_new();
  ~Context() { EVP_MD_CTX_free(digest); }
};

ReplayHasher::ReplayHasher() : context_(std::make_unique<Context>()) {
  EVP_DigestInit_ex(context_->digest, EVP_sha256(), nullptr);
}

// Defaulted here, where Context is complete: unique_ptr cannot delete an incomplete type.
ReplayHasher::~ReplayHasher() = default;

void ReplayHasher::update(std::span<const std::uint8_t> bytes) {
  EVP_DigestUpdate(context_->digest, bytes.data(), bytes.size());
}

std::string ReplayHasher::finish() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context_->digest, digest, &length);
  // Only the `length` bytes written (32 for SHA-256) are converted; the rest of the buffer is
  // uninitialised.
  return upper_hex(digest, length);
}

}  // namespace zephlora
