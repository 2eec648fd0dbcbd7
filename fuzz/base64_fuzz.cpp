// The strict Base64 decoder of the picture export: any text either decodes to bytes that encode back to
// exactly that text, or fails with one of the decoder's four texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/base64.h"
#include "support/fuzz_support.h"

namespace {

bool is_decoder_text(const std::string& text) {
  return text.starts_with("Invalid symbol ") || text.starts_with("Invalid input length: ") ||
         text.starts_with("Invalid last symbol ") || text == "Invalid padding";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zephlora::fuzzing::require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto decoded = zephlora::decode_base64(text);
  if (!decoded) {
    require(is_decoder_text(decoded.error()), "a failure is one of the decoder's texts");
    return 0;
  }
  require(decoded->size() == text.size() / 4 * 3 - (text.ends_with("==")  ? 2
                                                    : text.ends_with("=") ? 1
                                                                          : 0),
          "the decoded length follows from the text's length");
  require(zephlora::fuzzing::encode_base64(*decoded) == text, "decoded bytes encode back to the same text");
  return 0;
}
