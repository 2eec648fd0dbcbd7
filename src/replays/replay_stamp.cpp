/*
 * Turns a file's length and last-write time into one text, the same for equal inputs. The length
 * comes first, then a fixed word for times before 1970 or the elapsed time, in a unit picked by
 * its size.
 */
#include "replays/replay_stamp.h"

#include <charconv>

namespace zephlora {
namespace {

void append_number(std::string& out, std::uint64_t number) {
  // The largest 64-bit number has 20 digits, so the conversion always fits.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

/// Appends "." and `fraction` written with `width` digits, trailing zeros dropped; nothing when 0.
void append_fraction(std::string& out, std::uint32_t fraction, int width) {
  // Leaving here on 0 also guarantees a nonzero digit that stops the zero-trimming loop below.
  if (fraction == 0) return;
  char digits[9];
  // Filling from the right keeps leading zeros: 50,000,000 at width 9 becomes "050000000", trimmed
  // to ".05".
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  int used = width;
  while (digits[used - 1] == '0') --used;
  out += '.';
  out.append(digits, static_cast<std::size_t>(used));
}

}  // namespace

std::string elapsed_text(std::uint64_t seconds, std::uint32_t nanoseconds) {
  std::string out;
  if (seconds >= 1) {
    append_number(out, seconds);
    append_fraction(out, nanoseconds, 9);
    out += "s";
  } else if (nanoseconds >= 1'000'000) {
    // 1,500,000 ns gives 1 and the remainder 500,000, so "1.5ms".
    append_number(out, nanoseconds / 1'000'000);
    append_fraction(out, nanoseconds % 1'000'000, 6);
    out += "ms";
  } else if (nanoseconds >= 1'000) {
    append_number(out, nanoseconds / 1'000);
    append_fraction(out, nanoseconds % 1'000, 3);
    out += "\xC2\xB5s";  // µs
  } else {
    append_number(out, nanoseconds);
    out += "ns";
  }
  return out;
}

std::string replay_stamp(std::uint64_t length, FileTime written) {
  std::string out;
  append_number(out, length);
  if (written.seconds < 0) {
    out += ":None";
    return out;
  }
  out += ":Some(";
  out += elapsed_text(static_cast<std::uint64_t>(written.seconds), written.nanoseconds);
  out += ")";
  return out;
}

}  // namespace zephlora
