/*
 * Words the failure for an oversized replay; the size itself is not checked here.
 */
#include "replays/replay_size.h"

namespace zephlora {

std::string replay_too_large_text(std::uint64_t size) {
  return "File too large for a replay: " + std::to_string(size) + " bytes, more than " +
         std::to_string(replay_size_limit);
}

}  // namespace zephlora
