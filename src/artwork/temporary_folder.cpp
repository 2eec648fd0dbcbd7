#include "artwork/temporary_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <string_view>

#include "artwork/art_errors.h"
#include "main/error_text.h"

namespace zephlora {

namespace {

constexpr std::string_view name_characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int name_tries = 65536;

std::string random_folder_name() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, name_characters.size() - 1);
  std::string name = ".tmp";
  for (int index = 0; index < 6; ++index) name += name_characters[pick(generator)];
  return name;
}

}  // namespace

Result<TemporaryFolder> TemporaryFolder::create_in(const std::filesystem::path& parent) {
  for (int attempt = 0; attempt < name_tries; ++attempt) {
    std::filesystem::path candidate = parent / random_folder_name();
    if (::mkdir(candidate.c_str(), 0700) == 0) return TemporaryFolder(std::move(candidate));
    if (errno != EEXIST) return Failure{art_io_error_to_text(errno, candidate)};
  }
  return Failure{"too many temporary files exist at path " + quoted_path(parent)};
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) {
  other.path_.clear();
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  // An empty folder goes without opening it, which works even when no file can be opened any more.
  if (::rmdir(path_.c_str()) == 0) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zephlora
