/*
 * Recognises the smoke argument and opens the journal profile, handing a failure to `fatal_exit`.
 */
#include "main/startup.h"

namespace zephlora {

bool smoke_flag(int argc, const char* const* argv) {
  for (int index = 0; index < argc; ++index) {
    // The first match decides: the argument counts only when a data directory override is present
    // too.
    if (argv[index] != nullptr && argv[index] == smoke_argument) return data_dir_override().has_value();
  }
  return false;
}

std::unique_ptr<Store> open_journal_profile_or_exit() {
  auto store = open_journal_profile(system_profile_environment());
  if (!store) fatal_exit(journal_profile_message, journal_profile_cause(store.error()));
  return std::move(store).value();
}

}  // namespace zephlora
