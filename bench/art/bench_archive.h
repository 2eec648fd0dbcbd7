#pragma once
#include <filesystem>

namespace zephlora::bench {

/// Writes a card-art archive shaped like the published one: every card of the table as a PNG or JPEG
/// of card size with a few second, smaller copies under the card's name, the 53 portraits as 780 x 960
/// RGBA PNGs, some "__MACOSX" entries and a read-me.
void write_bench_archive(const std::filesystem::path& path);

}  // namespace zephlora::bench
