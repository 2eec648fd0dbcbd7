#pragma once
// A data folder, a Downloads folder and a stand-in shell for one installation run.
#include <string>
#include <vector>

#include "../support/fake_shell_services.h"
#include "../support/temp_folder.h"
#include "artwork/install_commons_art.h"

namespace zephlora::testing {

/// Records, with every event, the names of the data folder's entries at that moment.
class WatchingShell : public FakeShellServices {
 public:
  explicit WatchingShell(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}
  void emit(std::string_view event, const nlohmann::json& payload) override {
    FakeShellServices::emit(event, payload);
    // Events come from the run's thread while the test may be removing the run's folder: an entry that
    // goes during the walk ends the walk, never the test.
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(data_dir_, error), end; !error && entry != end;
         entry.increment(error)) {
      names.push_back(entry->path().lexically_relative(data_dir_).string());
    }
    data_folder_at_event.push_back(std::move(names));
  }
  std::vector<std::vector<std::string>> data_folder_at_event;

 private:
  std::filesystem::path data_dir_;
};

struct InstallFixture {
  TempFolder root;
  std::filesystem::path data_dir = root / "data";
  std::filesystem::path downloads = root / "Downloads";
  std::filesystem::path card_folder = data_dir / "commons-cards";
  WatchingShell shell{data_dir};
  /// Nothing listens there, so a download that should not happen fails loudly.
  ArtInstallSources sources{downloads, "http://127.0.0.1:9/kestrava_commons_re.zip", embedded_art_game_data()};
  /// The console lines of the pictures that runs left out.
  std::vector<std::string> left_out;

  InstallFixture() {
    std::filesystem::create_directories(data_dir);
    std::filesystem::create_directories(downloads);
    sources.left_out = [this](std::string_view line) { left_out.emplace_back(line); };
  }
  InstallFixture(const InstallFixture&) = delete;
  InstallFixture& operator=(const InstallFixture&) = delete;

  Status run() { return install_commons_art(shell, data_dir, sources); }

  /// The payloads of every "art-progress" event, in order.
  nlohmann::json progress() const {
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [name, payload] : shell.events) {
      if (name == "art-progress") values.push_back(payload);
    }
    return values;
  }

  /// Entries of the data folder whose names start like a run's temporary folder.
  std::vector<std::string> temporary_folders() const {
    std::vector<std::string> found;
    for (const auto& name : entries_of(data_dir)) {
      if (name.starts_with(".tmp")) found.push_back(name);
    }
    return found;
  }
};

}  // namespace zephlora::testing
