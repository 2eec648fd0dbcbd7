#pragma once
// The program's own dialog, drawn by GTK and not by the page, that asks the player what to do while the
// page does not answer (page/page_watch.h holds the rule and the texts): "Wait", "Reload" or "Quit".
#include <gtk/gtk.h>

#include <functional>

#include "web_process/page_watch.h"

namespace zephlora::shell {

class PageSilentDialog {
 public:
  using Answered = std::function<void(PageWatch::Answer)>;

  PageSilentDialog() = default;
  ~PageSilentDialog() { close(); }
  PageSilentDialog(const PageSilentDialog&) = delete;
  PageSilentDialog& operator=(const PageSilentDialog&) = delete;

  /// Shows the dialog over `parent`; `answered` gets the player's answer once, after the dialog has gone
  /// (closing it counts as "Wait"). Nothing happens when it is already shown.
  void show(GtkWindow* parent, Answered answered);
  /// Takes the dialog away without an answer.
  void close();
  bool shown() const { return dialog_ != nullptr; }

 private:
  static void on_response(GtkDialog*, gint response, gpointer data);

  GtkWidget* dialog_ = nullptr;
  Answered answered_;
};

}  // namespace zephlora::shell
