#pragma once
// Builds ZIP archives for the card-art tests with a real ZIP writer (libzip).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zephlora::testing {

class TestZip {
 public:
  enum class Method { Deflate, Store };

  /// Adds a file entry; names are stored as given (no checks, so ".." and "/" at the start stay).
  TestZip& add(std::string name, std::string bytes, Method method = Method::Deflate);
  /// Adds an entry that a Unix unzip would make a symbolic link to `target`.
  TestZip& add_link(std::string name, std::string target);
  /// Adds a folder entry ("name/").
  TestZip& add_folder(std::string name);
  /// Adds a file entry encrypted with AES-256 under a password the installer does not know.
  TestZip& add_encrypted(std::string name, std::string bytes);

  /// Writes the archive; entries keep the order in which they were added.
  void write(const std::filesystem::path& path) const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
    Method method;
    bool link = false;
    bool folder = false;
    bool encrypted = false;
  };
  std::vector<Entry> entries_;
};

/// Changes one byte of the first occurrence of `marker` inside the file (to break a stored entry's CRC).
void corrupt_file_bytes(const std::filesystem::path& path, const std::string& marker);

/// Sets the uncompressed size that the local header and the central directory declare for an entry.
void set_declared_size(const std::filesystem::path& path, const std::string& entry_name, std::uint32_t size);

/// Sets the CRC-32 that the local header and the central directory give for an entry.
void set_crc(const std::filesystem::path& path, const std::string& entry_name, std::uint32_t crc);

/// Adds central-directory records named `names` that all point at the first entry's data, as a crafted
/// archive does to unpack one entry many times (the archive must have no comment and no ZIP64 records).
void add_names_for_first_entry(const std::filesystem::path& path, const std::vector<std::string>& names);

/// Renames an entry in its local header and its central-directory record to a name of the same length
/// (two entries can then share a name, which a ZIP writer refuses to make).
void rename_entry(const std::filesystem::path& path, const std::string& from, const std::string& to);

}  // namespace zephlora::testing
