/*
 * Builds two strings for serving the page: a security policy assembled from the given origins and
 * scheme, and a content type chosen by file suffix, with the picture format table as the fallback
 * for suffixes not listed here.
 */
#include "web_process/page_policy.h"

#include "pictures/picture_formats.h"

namespace zephlora {

std::string page_security_policy(std::string_view page_origin, std::string_view asset_scheme,
                                 std::string_view sharing_origin) {
  // The asset scheme in both forms the page may use: the bare scheme and the scheme with its host.
  std::string assets = std::string(asset_scheme) + ": " + std::string(asset_scheme) + "://localhost";
  std::string self = "'self' " + std::string(page_origin);
  return "default-src " + self + "; connect-src " + self + " " + assets + " " + std::string(sharing_origin) +
         " data:; img-src " + self + " " + assets + " data: blob:; style-src " + self + " 'unsafe-inline'; font-src " +
         self + " data:; worker-src " + self + "; script-src " + self;
}

std::string page_content_type(std::string_view file_path) {
  auto ends_with = [&](std::string_view suffix) { return file_path.ends_with(suffix); };
  if (ends_with(".html")) return "text/html; charset=utf-8";
  if (ends_with(".css")) return "text/css; charset=utf-8";
  if (ends_with(".js")) return "text/javascript; charset=utf-8";
  if (ends_with(".svg")) return "image/svg+xml";
  if (ends_with(".json")) return "application/json";
  // Only the text after the last dot is looked up: "a.b.png" gives "png". A path with no dot, or
  // an unknown extension, becomes application/octet-stream.
  const std::size_t dot = file_path.rfind('.');
  const PictureFormat* picture =
      dot == std::string_view::npos ? nullptr : picture_format_of_extension(file_path.substr(dot + 1));
  return picture != nullptr ? std::string(picture->content_type) : "application/octet-stream";
}

}  // namespace zephlora
