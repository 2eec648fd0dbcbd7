/*
 * Takes a JPEG data URL apart and hands its bytes to the clipboard or to a file the player picks.
 * Only the clipboard needs the picture decoded to pixels; saving keeps the bytes as they came.
 */
#include "host/export_image.h"

#include "base/base64.h"
#include "commands/arguments.h"
#include "files/write_atomic.h"
#include "pictures/jpeg_codec.h"

namespace zephlora {
namespace {

constexpr std::string_view jpeg_prefix = "data:image/jpeg;base64,";

/// The page's picture as RGBA. Its address says JPEG, so only the JPEG decoder sees the bytes.
Result<Picture> decode_jpeg_rgba(std::span<const std::uint8_t> jpeg) {
  // Bytes that do not look like a JPEG get the unknown-format text here, before the decoder could
  // answer with an error of its own.
  if (!looks_like_jpeg(jpeg)) return Failure{std::string(unknown_picture_format_text)};
  auto picture = decode_jpeg(jpeg, JpegLayout::Rgba);
  if (!picture) return Failure{picture_decode_error_text(picture.error())};
  return picture;
}

Status copy_to_clipboard(ShellServices& shell, const std::vector<std::uint8_t>& jpeg) {
  ZEPHLORA_TRY_AS(picture, decode_jpeg_rgba(jpeg));
  return shell.set_clipboard_image(*picture);
}

Status save_to_file(ShellServices& shell, const std::vector<std::uint8_t>& jpeg) {
  const auto path = shell.pick_save_path("zephlora.jpg", FileFilter{"JPEG", {"jpg"}});
  if (!path) return success();
  return write_atomic(*path, jpeg);
}

}  // namespace

Status export_image(ShellServices& shell, std::string_view uri, bool copy) {
  // The prefix must match exactly, so a "data:image/png;base64," address fails before anything is
  // decoded.
  if (!uri.starts_with(jpeg_prefix)) return Failure{"Expected JPEG"};
  ZEPHLORA_TRY_AS(jpeg, decode_base64(uri.substr(jpeg_prefix.size())));
  return copy ? copy_to_clipboard(shell, *jpeg) : save_to_file(shell, *jpeg);
}

Reply export_image_command(CommandContext& context, const Request& request) {
  ZEPHLORA_TRY_AS(uri, bind_string(request, "uri"));
  ZEPHLORA_TRY_AS(copy, bind_bool(request, "copy"));
  ZEPHLORA_TRY(export_image(context.shell, *uri, *copy));
  // The page gets null for a copy, a save and a cancelled dialog alike.
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
