#pragma once
// The installer's failure texts: one function per kind of underlying error, each giving the error's
// display text.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zephlora {

/// File-system and stream errors: opening, reading or writing files, reading an archive entry.
std::string art_io_error_to_text(const std::error_code& error);

/// Errors of the HTTP client while sending the request, or for a failure status.
std::string art_download_error_to_text(std::string_view client_text, std::string_view url);

/// Errors of the JSON reader on the embedded tables.
std::string art_json_error_to_text(std::string_view reader_text);

/// Errors of the image codecs while decoding a portrait source, or while saving a portrait.
std::string art_decode_error_to_text(std::string_view codec_text);
std::string art_save_error_to_text(std::string_view codec_text);

}  // namespace zephlora
