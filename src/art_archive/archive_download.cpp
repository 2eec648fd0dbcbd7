/*
 * Downloads an address into a file with libcurl and returns that file opened for reading. While
 * curl runs, the header and body callbacks share one Transfer: the first watches for the final
 * response, the second keeps the size limit, writes the file and reports progress. A callback can
 * stop curl only through its return value, so it leaves the cause in the Transfer, where
 * download_into looks before it uses curl's own error. The outer function deletes the file when
 * anything failed.
 */
#include "art_archive/archive_download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <mutex>
#include <string_view>

#include "art_archive/art_archive.h"
#include "art_archive/art_errors.h"
#include "art_archive/art_progress.h"
#include "base/ascii_case.h"
#include "base/error_text.h"
#include "base/write_all.h"

namespace zephlora {

namespace {

constexpr long connect_timeout_seconds = 30;
constexpr long redirect_limit = 10;

// The state of one download, handed to both callbacks as their context pointer. The curl handle
// and the descriptor are borrowed from download_into, which keeps them open while curl runs.
// `received` counts only bytes already written and stays within `size_limit`.
struct Transfer {
  CURL* handle;
  ShellServices& shell;
  int fd;
  std::filesystem::path file_path;
  std::uint64_t size_limit;
  bool response_reported = false;
  bool redirecting = false;
  std::uint64_t received = 0;
  std::uint64_t received_at_last_report = 0;
  bool too_large = false;
  int write_error = 0;
};

std::string too_large_text(std::uint64_t size_limit) {
  return "The card-art download is larger than the " + std::to_string(size_limit) + " bytes that the archive may have";
}

// Called from the headers, the body and the end of the transfer; whichever comes first sends the
// 0, and the flag turns later calls into nothing.
void report_response(Transfer& transfer) {
  if (transfer.response_reported) return;
  transfer.response_reported = true;
  emit_art_progress(transfer.shell, 0);
}

/// Watches the response headers: once the headers of the final, successful response are complete
/// (not an interim 1xx, not a redirect that is followed), the download has started.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const std::string_view line(data, size * count);
  // A status line begins a new response, so a Location header seen in the previous one no longer
  // counts.
  if (starts_with_ignoring_ascii_case(line, "http/")) transfer.redirecting = false;
  if (starts_with_ignoring_ascii_case(line, "location:")) transfer.redirecting = true;
  if (line == "\r\n" || line == "\n") {
    long status = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    // A 302 with a Location header is passed over, and the 200 that follows it reports the start.
    // A 3xx without Location leads nowhere else, so it counts as the final response.
    bool followed_redirect = status >= 300 && status < 400 && transfer.redirecting;
    if (status >= 200 && status < 400 && !followed_redirect) report_response(transfer);
  }
  // Curl treats any other count as an error and ends the transfer.
  return size * count;
}

/// Writes one chunk of the body to the file and reports every further 4 MiB received.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const std::size_t length = size * count;
  // Sent before any megabyte count, so the page sees the 0 first.
  report_response(transfer);
  // Comparing with the room left avoids a sum that could overflow, and the subtraction cannot wrap
  // because `received` never passes the limit. With a limit of 100 and 90 received, 10 more bytes
  // are accepted and 11 are refused before any of them is written.
  if (length > transfer.size_limit - transfer.received) {
    transfer.too_large = true;
    return 0;  // ends the transfer
  }
  if (Status written = write_all(transfer.fd, std::span(reinterpret_cast<const std::uint8_t*>(data), length));
      !written) {
    transfer.write_error = written.failure().error_number;
    return 0;  // ends the transfer
  }
  transfer.received += length;
  // The step counts from the last report, not from multiples of 4 MiB: after a report at 4 MiB +
  // 10 KiB the next is due at 8 MiB + 10 KiB, and is sent as 8 because the division rounds down.
  if (transfer.received - transfer.received_at_last_report >= download_report_step) {
    emit_art_progress_megabytes(transfer.shell, transfer.received / (1024 * 1024));
    transfer.received_at_last_report = transfer.received;
  }
  return length;
}

struct CurlCleanup {
  void operator()(CURL* client) const { curl_easy_cleanup(client); }
};
using Client = std::unique_ptr<CURL, CurlCleanup>;

/// Points the client at the archive's address with a plain GET.
void art_archive_request(CURL* client, const std::string& url) {
  curl_easy_setopt(client, CURLOPT_URL, url.c_str());
  curl_easy_setopt(client, CURLOPT_HTTPGET, 1L);
}

}  // namespace

namespace {

Result<UniqueFd> download_into(ShellServices& shell, const std::string& url, const std::filesystem::path& file_path,
                               const StallLimit& stall, std::uint64_t size_limit) {
  UniqueFd file(::open(file_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) return errno_failure(errno, file_path);

  static std::once_flag curl_ready;
  // Curl's global set-up runs once per process; a second download starting at the same moment
  // waits here until it is done.
  std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  Client client(curl_easy_init());
  if (!client) return Failure{art_download_error_to_text("the HTTP client could not be created", url)};

  CURL* handle = client.get();
  Transfer transfer{handle, shell, file.get(), file_path, size_limit};
  // Curl writes its detailed message here during the transfer. It stays empty when there is no
  // detail, and the general text for the code is used instead.
  char client_error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, client_error);
  // Keeps curl from using signals for its timeouts, which would disturb other threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connect_timeout_seconds);
  // No limit on the whole transfer, only on a stall.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, stall.bytes_per_second);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall.period.count()));
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, redirect_limit);
  // A status of 400 or more becomes an error, so a server's error page is not stored as the
  // archive.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  // A length announced past the limit ends the transfer before the body.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(size_limit));
  curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, static_cast<long>(download_buffer_size));
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  art_archive_request(handle, url);

  CURLcode outcome = curl_easy_perform(handle);
  // A callback that stops the transfer shows up in `outcome` only as a general write error, so the
  // causes stored in the Transfer are tested first.
  if (transfer.write_error != 0) return errno_failure(transfer.write_error, file_path);
  if (transfer.too_large || outcome == CURLE_FILESIZE_EXCEEDED) return Failure{too_large_text(size_limit)};
  if (outcome != CURLE_OK) {
    std::string_view text = client_error[0] != '\0' ? client_error : curl_easy_strerror(outcome);
    return Failure{art_download_error_to_text(text, url)};
  }
  report_response(transfer);  // an empty body still counts as a started download

  // Closed by hand because close can still report a failed write; release() keeps the destructor
  // from closing the same descriptor again.
  if (::close(file.release()) != 0) return errno_failure(errno, file_path);
  // The first descriptor was write-only; the new one can be read and starts at byte 0.
  UniqueFd reopened(::open(file_path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!reopened.valid()) return errno_failure(errno, file_path);
  return reopened;
}

}  // namespace

Result<UniqueFd> download_art_archive(ShellServices& shell, const std::string& url, const std::filesystem::path& folder,
                                      const StallLimit& stall, std::uint64_t size_limit) {
  const std::filesystem::path file_path = folder / art_download_file_name;
  auto downloaded = download_into(shell, url, file_path, stall, size_limit);
  if (!downloaded) ::unlink(file_path.c_str());  // no part of a failed download stays
  return downloaded;
}

}  // namespace zephlora
