/*
 * Turns each kind of installer failure into its display text: the download and save errors get
 * fixed words around the underlying text, while the others pass it on unchanged or leave the
 * wording to a shared helper.
 */
#include "art_archive/art_errors.h"

#include "base/error_text.h"
#include "pictures/picture.h"

namespace zephlora {

std::string art_io_error_to_text(const std::error_code& error) { return error_to_text(error); }

std::string art_download_error_to_text(std::string_view client_text, std::string_view url) {
  return std::string(client_text) + " for url (" + std::string(url) + ")";
}

std::string art_json_error_to_text(std::string_view reader_text) { return std::string(reader_text); }

std::string art_decode_error_to_text(std::string_view codec_text) { return picture_decode_error_text(codec_text); }

std::string art_save_error_to_text(std::string_view codec_text) {
  return "Failed to save image: " + std::string(codec_text);
}

}  // namespace zephlora
