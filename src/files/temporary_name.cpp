/*
 * Draws random temporary names, recognises them again by their shape, and claims one in a folder
 * by offering fresh names to the caller's function until one is taken. Drawing and recognising
 * read the same prefix, alphabet and length, so a change to these constants alters both together.
 */
#include "files/temporary_name.h"

#include <cerrno>
#include <random>
#include <string_view>

#include "base/error_text.h"

namespace zephlora {

namespace {

constexpr std::string_view name_characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view name_prefix = ".tmp";
constexpr std::size_t drawn_characters = 6;

}  // namespace

std::string temporary_name() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, name_characters.size() - 1);
  std::string name(name_prefix);
  for (std::size_t index = 0; index < drawn_characters; ++index) name += name_characters[pick(generator)];
  return name;
}

bool is_temporary_name(std::string_view name) {
  // The length is part of the test: ".tmpAb3dE9" has 4 + 6 = 10 characters and passes, while
  // ".tmpAb3dE9.new" has 14 and does not.
  if (name.size() != name_prefix.size() + drawn_characters || !name.starts_with(name_prefix)) return false;
  return name.find_first_not_of(name_characters, name_prefix.size()) == std::string_view::npos;
}

Result<std::filesystem::path> take_temporary_name(const std::filesystem::path& folder, std::string_view suffix,
                                                  const TakeName& take) {
  for (int attempt = 0; attempt < temporary_name_tries; ++attempt) {
    std::filesystem::path candidate = folder / (temporary_name() + std::string(suffix));
    Status taken = take(candidate);
    if (taken) return candidate;
    // Only EEXIST leads to another draw; any other failure ends the loop at once.
    if (taken.failure().error_number != EEXIST) return taken.failure();
  }
  return Failure{"too many temporary files exist at path " + quoted_path(folder)};
}

}  // namespace zephlora
