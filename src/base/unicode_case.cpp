/*
 * Chooses between plain A-Z lowering, for ASCII or invalid text, and GLib's Unicode lowering for
 * the rest.
 */
#include "base/unicode_case.h"

#include <glib.h>

#include <algorithm>

#include "base/ascii_case.h"

namespace zephlora {

std::string unicode_lower_case(std::string_view text) {
  bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    return ascii_lower_case(text);
  }
  // GLib returns a new string, so it is copied and then released; its length may differ from the
  // input's.
  gchar* lowered = g_utf8_strdown(text.data(), static_cast<gssize>(text.size()));
  std::string result(lowered);
  g_free(lowered);
  return result;
}

}  // namespace zephlora
