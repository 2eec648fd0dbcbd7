#pragma once
// The change stamp of a listed replay: its length and last-write time as the directory listing gives
// them, e.g. "512:Some(86.5s)" or "731:None". The page only compares stamps for equality.
#include <cstdint>
#include <string>

namespace zephlora {

/// A last-write time as seconds and nanoseconds since 1970-01-01 00:00:00 UTC (a timespec's form:
/// `nanoseconds` is always 0..999,999,999, also for times before 1970).
struct FileTime {
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
};

/// "<length>:None" for a time before 1970, else "<length>:Some(<elapsed>)".
std::string replay_stamp(std::uint64_t length, FileTime written);

/// The elapsed time in its shortest unit: "86.1234567s", "250ms", "1.5µs", "999ns".
std::string elapsed_text(std::uint64_t seconds, std::uint32_t nanoseconds);

}  // namespace zephlora
