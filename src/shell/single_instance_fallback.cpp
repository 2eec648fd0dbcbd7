/*
 * Decides by a file lock which launch is the first instance, and lets later launches reach it over
 * a Unix socket in the same folder. claim() comes first, because it sets the folder that serve()
 * and hand_over() both need. The first instance then calls serve(), a later one hand_over(). No
 * data crosses the socket: the connection itself is the message.
 */
#include "shell/single_instance_fallback.h"

#include <fcntl.h>
#include <gio/gunixsocketaddress.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/error_text.h"
#include "files/descriptor_path.h"

namespace zephlora::shell {

SingleInstanceFallback::SingleInstanceFallback(std::vector<std::filesystem::path> folders,
                                               const std::string& application_id)
    : folders_(std::move(folders)), lock_name_(application_id + ".lock"), socket_name_(application_id + ".socket") {}

SingleInstanceFallback::~SingleInstanceFallback() {
  if (service_) {
    g_socket_service_stop(service_);
    g_object_unref(service_);
  }
}

SingleInstanceFallback::Claim SingleInstanceFallback::claim() {
  // Collects one reason per folder that failed. It is kept only when no folder could be used.
  std::string failures;
  const auto failed = [&failures](const std::string& reason) {
    if (!failures.empty()) failures += "; ";
    failures += reason;
  };
  for (const auto& listed : folders_) {
    const std::filesystem::path folder = listed.empty() ? std::filesystem::path(".") : listed;
    // The folder as it is: one that is missing (or not a folder) cannot hold the instance.
    UniqueFd folder_fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder_fd.valid()) {
      failed(errno_at_path_text(errno, folder));
      continue;
    }
    // Read-only is enough for a lock, and opens a lock file that another user made; a link is not
    // followed out of the folder.
    UniqueFd lock_fd(::openat(folder_fd.get(), lock_name_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lock_fd.valid()) {
      failed(errno_at_path_text(errno, folder / lock_name_));
      continue;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting. The kernel drops the lock when
    // its descriptor is closed, also after a crash, so a lock file left on disk does not mean that
    // an instance runs.
    if (::flock(lock_fd.get(), LOCK_EX | LOCK_NB) == 0) {
      folder_fd_ = std::move(folder_fd);
      // The descriptor must stay open as long as this instance is to count as the first.
      lock_fd_ = std::move(lock_fd);
      return Claim::first;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
      // The folder is kept so that hand_over() finds the socket there. The search ends here: going
      // on to the next folder could lock a free file there and make this launch a second "first"
      // instance.
      folder_fd_ = std::move(folder_fd);
      return Claim::another_runs;
    }
    failed(errno_at_path_text(error, folder / lock_name_));
  }
  lock_failure_ = failures;
  return Claim::no_lock;
}

std::string SingleInstanceFallback::socket_address() const { return descriptor_path(folder_fd_.get(), socket_name_); }

void SingleInstanceFallback::serve(std::function<void()> on_hand_over) {
  if (!folder_fd_.valid()) return;
  on_hand_over_ = std::move(on_hand_over);
  // We hold the lock, so a socket file left here belongs to an instance that has ended.
  ::unlinkat(folder_fd_.get(), socket_name_.c_str(), 0);
  service_ = g_socket_service_new();
  GSocketAddress* address = g_unix_socket_address_new(socket_address().c_str());
  bool listening = g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM,
                                                 G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, nullptr);
  g_object_unref(address);
  if (!listening) return;
  g_signal_connect(service_, "incoming",
                   G_CALLBACK(+[](GSocketService*, GSocketConnection* connection, GObject*, gpointer data) -> gboolean {
                     // Nothing is read from the connection; that it was made is enough.
                     g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
                     auto* self = static_cast<SingleInstanceFallback*>(data);
                     if (self->on_hand_over_) self->on_hand_over_();
                     return TRUE;
                   }),
                   this);
  g_socket_service_start(service_);
}

Status SingleInstanceFallback::hand_over() {
  if (!folder_fd_.valid()) return Failure{"no running instance was found"};
  GSocketClient* client = g_socket_client_new();
  g_socket_client_set_timeout(client, 1);
  GSocketAddress* address = g_unix_socket_address_new(socket_address().c_str());
  GError* error = nullptr;
  // A successful connection completes the hand-over, so it is closed again without sending
  // anything.
  GSocketConnection* connection = g_socket_client_connect(client, G_SOCKET_CONNECTABLE(address), nullptr, &error);
  Status status = success();
  if (connection) {
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    g_object_unref(connection);
  } else {
    status = Failure{error ? error->message : "the connection failed"};
    g_clear_error(&error);
  }
  g_object_unref(address);
  g_object_unref(client);
  return status;
}

}  // namespace zephlora::shell
