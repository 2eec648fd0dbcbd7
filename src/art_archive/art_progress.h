#pragma once
// The event "art-progress" that tells the page how the installation goes.
#include <cstdint>

#include "commands/shell_services.h"

namespace zephlora {

/// 0 when a download's response has arrived; −1 when the archive is open and about to be read.
void emit_art_progress(ShellServices& shell, std::int32_t value);

/// The MiB downloaded so far, sent after every further 4 MiB.
void emit_art_progress_megabytes(ShellServices& shell, std::uint64_t megabytes);

}  // namespace zephlora
