// The settings file: whatever "settings.json" holds, start-up loads settings that `configure` writes back
// and the next start-up reads back identically, and the written file is the settings' own text.
#include <cstdint>
#include <string>

#include "commands/store.h"
#include "host/settings.h"
#include "host/settings_commands.h"
#include "support/fuzz_support.h"

using zephlora::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zephlora::fuzzing::InputReader input({data, size});
  const bool marker = (input.byte() & 1) != 0;
  const std::string_view file = input.rest();

  const std::filesystem::path folder = zephlora::fuzzing::scratch_folder();
  zephlora::fuzzing::empty_folder(folder);
  {
    std::FILE* out = std::fopen((folder / "settings.json").c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
  }
  if (marker) std::fclose(std::fopen((folder / "tauri-sharing-consent").c_str(), "wb"));

  zephlora::Store store;
  store.data_dir = folder;
  store.settings = zephlora::load_settings(folder);
  const nlohmann::json loaded = store.settings;
  require(loaded.is_object(), "the settings are an object");
  require(loaded.contains("Images") && loaded.contains("Language") && loaded.contains("ShareReplays") &&
              loaded.contains("Zoom"),
          "the four known keys are always there");

  // A value that is no object changes nothing: the file is written from the loaded settings.
  const auto written = zephlora::configure_settings(store, nullptr);
  require(written.ok(), "configure writes the file");
  std::string text;
  {
    std::FILE* in = std::fopen((folder / "settings.json").c_str(), "rb");
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, count);
    std::fclose(in);
  }
  require(text == zephlora::settings_file_text(loaded), "the file holds the settings' text");

  const nlohmann::json reloaded = zephlora::load_settings(folder);
  require(reloaded == loaded, "the settings read back identically");
  require(zephlora::settings_file_text(reloaded) == text, "and write the same text again");
  return 0;
}
