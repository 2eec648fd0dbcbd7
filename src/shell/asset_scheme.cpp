#include "shell/asset_scheme.h"

#include <gio/gunixinputstream.h>

#include <string>

#include "shell/app_context.h"
#include "shell/scheme_response.h"

namespace zephlora::shell {
namespace {

/// The still-encoded path part of an asset address, or empty when the address is not one of ours.
std::string address_path(const char* uri) {
  std::string address = uri ? uri : "";
  std::string prefix = asset_origin;
  if (address.rfind(prefix, 0) != 0) return {};
  std::string rest = address.substr(prefix.size());
  rest = rest.substr(0, rest.find_first_of("?#"));
  return rest;
}

/// On a thread of GLib's pool: checks and opens the granted file. The task's result is the opened file,
/// or none when it is refused.
void open_off_the_window_thread(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto opened = open_granted_file(*static_cast<const GrantedFile*>(data));
  if (!opened.ok()) {
    g_task_return_pointer(task, nullptr, nullptr);
    return;
  }
  g_task_return_pointer(task, new OpenedAsset(std::move(opened).value()),
                        [](gpointer asset) { delete static_cast<OpenedAsset*>(asset); });
}

/// Back on the window's thread: answers with the open file, or 403. The stream reads a regular file on
/// GLib's pool too (a seekable descriptor is not polled), so no read waits on this thread either.
void answer_opened(GObject* source, GAsyncResult* result, gpointer) {
  auto* request = WEBKIT_URI_SCHEME_REQUEST(source);
  auto* asset = static_cast<OpenedAsset*>(g_task_propagate_pointer(G_TASK(result), nullptr));
  if (!asset) {
    respond_with_status(request, 403, "Forbidden");
    return;
  }
  GInputStream* stream = g_unix_input_stream_new(asset->fd.release(), TRUE);
  respond_with_stream(request, stream, static_cast<gint64>(asset->length), {asset->content_type, ""});
  g_object_unref(stream);
  delete asset;
}

void serve_asset(WebKitURISchemeRequest* request, gpointer data) {
  const auto& grants = *static_cast<const AssetGrants*>(data);
  // Only the table is looked up here; everything that touches the disk runs off this thread.
  auto granted = grants.find(address_path(webkit_uri_scheme_request_get_uri(request)));
  if (!granted.ok()) {
    respond_with_status(request, 403, "Forbidden");
    return;
  }
  GTask* task = g_task_new(request, nullptr, answer_opened, nullptr);
  g_task_set_task_data(task, new GrantedFile(std::move(granted).value()),
                       [](gpointer file) { delete static_cast<GrantedFile*>(file); });
  g_task_run_in_thread(task, open_off_the_window_thread);
  g_object_unref(task);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const AssetGrants& grants) {
  webkit_web_context_register_uri_scheme(context, asset_scheme, serve_asset, const_cast<AssetGrants*>(&grants),
                                         nullptr);
}

}  // namespace zephlora::shell
