#pragma once
// The program's own message to the player before it ends with the fatal exit while its window is open: the
// words of the line it writes on standard error, and one button. The window never just vanishes.
#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace zephlora::shell {

class FatalMessage {
 public:
  FatalMessage() = default;
  ~FatalMessage();
  FatalMessage(const FatalMessage&) = delete;
  FatalMessage& operator=(const FatalMessage&) = delete;

  /// Shows `text` over `parent`; `closed` runs once, when the player has closed the message (its button,
  /// Escape, the window manager's close) or the window took it along. Nothing happens when one is shown.
  void show(GtkWindow* parent, const std::string& text, std::function<void()> closed);

 private:
  static void on_gone(GtkWidget*, gpointer data);

  GtkWidget* dialog_ = nullptr;
  std::function<void()> closed_;
};

}  // namespace zephlora::shell
