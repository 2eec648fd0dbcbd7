#include "base/fatal_exit.h"

#include <cstdio>
#include <cstdlib>

#include "base/error_text.h"

namespace zephlora {

std::string fatal_text(std::string_view message, std::string_view cause) {
  std::string text(message);
  text.append(": ").append(cause);
  return text;
}

std::string journal_profile_cause(std::string_view reason) { return quoted_text(reason); }

void write_fatal_line(std::string_view message, std::string_view cause) {
  const std::string line = fatal_text(message, cause) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void fatal_exit(std::string_view message, std::string_view cause) {
  write_fatal_line(message, cause);
  std::_Exit(fatal_exit_code);
}

}  // namespace zephlora
