#pragma once
// The files one installation writes into the card-art folder: each is written whole under a temporary name
// and renamed into place, all of them go to disk together with one flush before the marker vouches for them,
// and an installation that fails takes every file it wrote away again, so a failure leaves the folder as
// the run found it, less the pictures it replaced.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zephlora {

/// Where the installation writes the one console line for each picture it leaves out.
using LeftOutNote = std::function<void(std::string_view line)>;

class ArtFileWriter {
 public:
  explicit ArtFileWriter(std::filesystem::path card_folder) : folder_(std::move(card_folder)) {}
  ArtFileWriter(const ArtFileWriter&) = delete;
  ArtFileWriter& operator=(const ArtFileWriter&) = delete;
  /// Removes every file written, unless `keep` was called.
  ~ArtFileWriter();

  const std::filesystem::path& folder() const { return folder_; }

  /// Writes the bytes to the file of that name in the card-art folder (created or replaced) without
  /// flushing it; fails with the file system's text.
  Status write(const std::string& name, std::span<const std::uint8_t> bytes);

  /// Every file written so far, contents and names, on disk.
  Status flush();

  /// The installation is complete: its files stay.
  void keep() { written_.clear(); }

  /// The bytes written so far, a replaced file's counted again.
  std::uint64_t bytes_written() const { return bytes_written_; }

 private:
  std::filesystem::path folder_;
  std::set<std::filesystem::path> written_;
  std::uint64_t bytes_written_ = 0;
};

}  // namespace zephlora
