#pragma once
// How large a replay file can be. Real replays are about 2 MB and the replay-sharing service takes none
// over 8 MiB; a file far past that is no replay, and reading it whole would hold up the page (it is read
// again at every scan) or fill the imports folder.
#include <cstdint>
#include <string>

namespace zephlora {

/// The largest file taken for a replay: 32 MiB, sixteen times a real replay and four times what the
/// sharing service accepts, so every replay the game writes passes; a file at the limit still costs the
/// page only about a tenth of a second per read.
inline constexpr std::uint64_t replay_size_limit = 32ull * 1024 * 1024;

/// The failure text for a file of `size` bytes, more than `replay_size_limit`.
std::string replay_too_large_text(std::uint64_t size);

}  // namespace zephlora
