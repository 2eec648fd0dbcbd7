/*
 * Asks the player about a silent page through a dialog that does not block: show() returns at
 * once, and the answer comes later as a GTK response signal. on_response() then closes the dialog
 * and passes the answer on. A null dialog_ means that nothing is shown, so each way the dialog can
 * go resets it together with the callback.
 */
#include "shell/page_silent_dialog.h"

#include <string>

namespace zephlora::shell {
namespace {

// GTK's own responses, such as the one for Escape, are negative, so these positive values cannot
// meet them.
enum Response { wait_response = 1, reload_response, quit_response };

PageWatch::Answer answer_of(gint response) {
  switch (response) {
    case reload_response:
      return PageWatch::Answer::reload;
    case quit_response:
      return PageWatch::Answer::quit;
    default:
      return PageWatch::Answer::wait;  // "Wait", Escape, or the window manager's close
  }
}

}  // namespace

void PageSilentDialog::show(GtkWindow* parent, Answered answered) {
  if (dialog_) return;
  const std::string title(page_silent_title), detail(page_silent_detail);
  dialog_ = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s",
                                   title.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog_), "%s", detail.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog_), title.c_str());
  // Screen readers name the dialog by what it says, not by its kind ("Warning").
  atk_object_set_name(gtk_widget_get_accessible(dialog_), title.c_str());
  const std::string wait(page_silent_wait), reload(page_silent_reload), quit(page_silent_quit);
  gtk_dialog_add_buttons(GTK_DIALOG(dialog_), quit.c_str(), quit_response, reload.c_str(), reload_response,
                         wait.c_str(), wait_response, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog_), wait_response);
  answered_ = std::move(answered);
  g_signal_connect(dialog_, "response", G_CALLBACK(on_response), this);
  // The dialog may outlive its parent's wish: a window closed underneath it takes it along.
  g_signal_connect(dialog_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     // This path gives no answer. Without the reset, dialog_ would dangle and
                     // show() would keep returning early.
                     auto* self = static_cast<PageSilentDialog*>(data);
                     self->dialog_ = nullptr;
                     self->answered_ = nullptr;
                   }),
                   this);
  gtk_window_present(GTK_WINDOW(dialog_));
}

void PageSilentDialog::close() {
  if (!dialog_) return;
  GtkWidget* dialog = dialog_;
  // Disconnected first, so that destroying the dialog below does not run our handlers.
  g_signal_handlers_disconnect_by_data(dialog, this);
  dialog_ = nullptr;
  answered_ = nullptr;
  gtk_widget_destroy(dialog);
}

void PageSilentDialog::on_response(GtkDialog*, gint response, gpointer data) {
  auto* self = static_cast<PageSilentDialog*>(data);
  // Moved out before close() clears it. The callback runs last, on a local copy, so it may call
  // show() again.
  Answered answered = std::move(self->answered_);
  self->close();
  if (answered) answered(answer_of(response));
}

}  // namespace zephlora::shell
