#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the download tests: it answers every request with one
// prepared response, sent in chunks of a chosen size, and can close the connection early.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>

namespace zephlora::testing {

struct PreparedResponse {
  int status = 200;
  std::string body;
  /// The Content-Length sent; the body's size when none is given; no header at all when negative.
  std::optional<long long> content_length = std::nullopt;
  /// The body is sent in chunks of this size, each with its own send.
  std::size_t chunk_size = 64 * 1024;
  /// A pause before each chunk after the first: a slow link.
  std::chrono::milliseconds chunk_pause{0};
  /// Only this many body bytes are sent before the connection is closed (the whole body when none).
  std::optional<std::size_t> close_after = std::nullopt;
  /// Only this many body bytes are sent; then the connection stays open and silent until the client
  /// gives up (or the server stops).
  std::optional<std::size_t> stall_after = std::nullopt;
  /// The first request is sent to "/moved" with a 302 first; the prepared response answers the next.
  bool redirect_first = false;
};

class LocalHttpServer {
 public:
  explicit LocalHttpServer(PreparedResponse response);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  /// "http://127.0.0.1:<port>" + path.
  std::string url(const std::string& path = "/kestrava_commons_re.zip") const;
  int requests() const { return requests_; }

 private:
  void serve();
  void answer(int connection);

  PreparedResponse response_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace zephlora::testing
