#include "art_archive/art_progress.h"

namespace zephlora {

namespace {
constexpr const char* art_progress_event = "art-progress";
}

// A failure to deliver an event changes nothing about the installation, so none is reported here.
void emit_art_progress(ShellServices& shell, std::int32_t value) { shell.emit(art_progress_event, value); }

void emit_art_progress_megabytes(ShellServices& shell, std::uint64_t megabytes) {
  shell.emit(art_progress_event, megabytes);
}

}  // namespace zephlora
