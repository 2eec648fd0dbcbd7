/*
 * Plays a web server on a thread of its own, so that a test can run a real download over loopback.
 * The constructor has the port listening before it starts the thread; the thread then takes one
 * connection at a time, reads the request head and sends the prepared response whole, cut short or
 * stalled. The two threads share the request count and the stop flag, both atomic, while the
 * response stays unchanged once the thread runs.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zephlora::testing {

namespace {

bool send_all(int connection, const char* data, std::size_t length) {
  while (length > 0) {
    // MSG_NOSIGNAL turns a send to a client that has hung up into an error return; without it
    // SIGPIPE would end the test process. One send may take fewer bytes than asked, hence the
    // loop.
    ssize_t sent = ::send(connection, data, length, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    length -= static_cast<std::size_t>(sent);
  }
  return true;
}

std::string reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(PreparedResponse response) : response_(std::move(response)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname reads back below, so servers
  // running at once do not collide.
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, because serve() uses the listener set up above.
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // An idle thread sees the flag within one 50 ms poll. The listener is closed after the join
  // because serve() polls it until then.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 50) <= 0) continue;
    int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    answer(connection);
    ::close(connection);
  }
}

void LocalHttpServer::answer(int connection) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) return;
    request.append(buffer, static_cast<std::size_t>(received));
  }
  // Counted once the whole request head has arrived, so a download that follows the redirect
  // leaves requests() at 2.
  if (++requests_ == 1 && response_.redirect_first) {
    const std::string moved =
        "HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 5\r\nConnection: close\r\n\r\nmoved";
    send_all(connection, moved.data(), moved.size());
    return;
  }

  std::string head = "HTTP/1.1 " + std::to_string(response_.status) + " " + reason(response_.status) + "\r\n";
  long long length = response_.content_length.value_or(static_cast<long long>(response_.body.size()));
  if (length >= 0) head += "Content-Length: " + std::to_string(length) + "\r\n";
  head += "Content-Type: application/zip\r\nConnection: close\r\n\r\n";
  if (!send_all(connection, head.data(), head.size())) return;

  // stall_after wins when both limits are set. Neither changes the Content-Length already sent, so
  // the client gets fewer bytes than it was promised.
  const std::size_t end = response_.stall_after.value_or(response_.close_after.value_or(response_.body.size()));
  const std::size_t limit = std::min(response_.body.size(), end);
  for (std::size_t sent = 0; sent < limit;) {
    std::size_t chunk = std::min(response_.chunk_size, limit - sent);
    if (sent > 0) std::this_thread::sleep_for(response_.chunk_pause);
    if (!send_all(connection, response_.body.data() + sent, chunk)) return;
    sent += chunk;
  }
  if (response_.stall_after) {
    // Silent until the client closes the connection.
    while (!stopping_) {
      pollfd waiting{connection, POLLIN, 0};
      if (::poll(&waiting, 1, 50) == 0) continue;
      if (::recv(connection, buffer, sizeof buffer, 0) <= 0) return;
    }
    return;
  }
  ::shutdown(connection, SHUT_WR);
  // Let the client read to the end before the socket goes away.
  while (::recv(connection, buffer, sizeof buffer, 0) > 0) {
  }
}

}  // namespace zephlora::testing
