#include "shell/single_instance_fallback.h"

#include <fcntl.h>
#include <gio/gunixsocketaddress.h>
#include <sys/file.h>
#include <unistd.h>

namespace zephlora::shell {

SingleInstanceFallback::SingleInstanceFallback(std::filesystem::path folder, const std::string& application_id)
    : lock_path_(folder / (application_id + ".lock")), socket_path_(folder / (application_id + ".socket")) {}

SingleInstanceFallback::~SingleInstanceFallback() {
  if (service_) {
    g_socket_service_stop(service_);
    g_object_unref(service_);
  }
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool SingleInstanceFallback::claim() {
  std::error_code ignored;
  std::filesystem::create_directories(lock_path_.parent_path(), ignored);
  lock_fd_ = ::open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_fd_ < 0) return true;
  if (::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) return true;
  ::close(lock_fd_);
  lock_fd_ = -1;
  return false;
}

void SingleInstanceFallback::serve(std::function<void()> on_hand_over) {
  on_hand_over_ = std::move(on_hand_over);
  // We hold the lock, so a socket file left here belongs to an instance that has ended.
  ::unlink(socket_path_.c_str());
  service_ = g_socket_service_new();
  GSocketAddress* address = g_unix_socket_address_new(socket_path_.c_str());
  bool listening = g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM,
                                                 G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, nullptr);
  g_object_unref(address);
  if (!listening) return;
  g_signal_connect(service_, "incoming",
                   G_CALLBACK(+[](GSocketService*, GSocketConnection* connection, GObject*, gpointer data) -> gboolean {
                     g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
                     auto* self = static_cast<SingleInstanceFallback*>(data);
                     if (self->on_hand_over_) self->on_hand_over_();
                     return TRUE;
                   }),
                   this);
  g_socket_service_start(service_);
}

void SingleInstanceFallback::hand_over() {
  GSocketClient* client = g_socket_client_new();
  g_socket_client_set_timeout(client, 1);
  GSocketAddress* address = g_unix_socket_address_new(socket_path_.c_str());
  GSocketConnection* connection = g_socket_client_connect(client, G_SOCKET_CONNECTABLE(address), nullptr, nullptr);
  if (connection) {
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    g_object_unref(connection);
  }
  g_object_unref(address);
  g_object_unref(client);
}

}  // namespace zephlora::shell
