// The picture export's clipboard path: the page's JPEG, sent as a data address, decoded into RGBA. A
// picture either reaches the clipboard whole (four bytes per pixel, within the size limit) or the command
// fails with a text; never a memory fault.
#include <cstdint>
#include <string>

#include "host/export_image.h"
#include "pictures/picture.h"
#include "support/fake_shell_services.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zephlora::fuzzing::require;
  zephlora::testing::FakeShellServices shell;
  const std::string uri = "data:image/jpeg;base64," + zephlora::fuzzing::encode_base64({data, size});
  const auto exported = zephlora::export_image(shell, uri, true);
  if (!exported) {
    require(!exported.error().empty(), "a failure has a text");
    require(!shell.clipboard, "a failed export puts nothing on the clipboard");
    return 0;
  }
  require(shell.clipboard.has_value(), "a copied picture is on the clipboard");
  const auto& picture = *shell.clipboard;
  require(std::uint64_t{picture.width} * picture.height <= zephlora::picture_pixel_limit, "within the limit");
  require(picture.pixels.size() == std::size_t{picture.width} * picture.height * 4, "four bytes per pixel");
  for (std::size_t at = 3; at < picture.pixels.size(); at += 4) require(picture.pixels[at] == 255, "opaque");
  return 0;
}
