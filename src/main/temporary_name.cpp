/*
 * Builds random names without checking whether one is taken, so callers must be ready to draw
 * again.
 */
#include "main/temporary_name.h"

#include <random>
#include <string_view>

namespace zephlora {

namespace {

constexpr std::string_view name_characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string temporary_name() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  // Both bounds are inclusive, hence 61 for 62 characters.
  std::uniform_int_distribution<std::size_t> pick(0, name_characters.size() - 1);
  std::string name = ".tmp";
  for (int index = 0; index < 6; ++index) name += name_characters[pick(generator)];
  return name;
}

}  // namespace zephlora
