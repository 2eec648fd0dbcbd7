/*
 * Shows one error dialog at a time and reports when it is gone. A response only destroys the
 * dialog; `on_gone`, run by the destroy signal, clears the state and calls back, so the button and
 * a vanishing parent window end on the same path.
 */
#include "shell/fatal_message.h"

#include <utility>

namespace zephlora::shell {

FatalMessage::~FatalMessage() {
  if (!dialog_) return;
  // Disconnected first, so that destroying the dialog here does not reach `on_gone` with a
  // half-destroyed object; the callback is not run in this case.
  g_signal_handlers_disconnect_by_data(dialog_, this);
  gtk_widget_destroy(dialog_);
}

void FatalMessage::show(GtkWindow* parent, const std::string& text, std::function<void()> closed) {
  if (dialog_) return;
  // The text goes in through "%s", so a percent sign in it is not read as a format directive.
  dialog_ = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE, "%s",
                                   text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog_), "zephlora");
  // Screen readers name the message by what it says, not by its kind ("Error").
  atk_object_set_name(gtk_widget_get_accessible(dialog_), text.c_str());
  closed_ = std::move(closed);
  g_signal_connect(dialog_, "response",
                   G_CALLBACK(+[](GtkDialog* dialog, gint, gpointer) { gtk_widget_destroy(GTK_WIDGET(dialog)); }),
                   nullptr);
  g_signal_connect(dialog_, "destroy", G_CALLBACK(on_gone), this);
  gtk_window_present(GTK_WINDOW(dialog_));
}

void FatalMessage::on_gone(GtkWidget*, gpointer data) {
  auto* self = static_cast<FatalMessage*>(data);
  self->dialog_ = nullptr;
  // The callback is moved out of the member and `dialog_` is already null, so it can call `show`
  // again without its new callback being overwritten.
  if (auto closed = std::exchange(self->closed_, nullptr)) closed();
}

}  // namespace zephlora::shell
