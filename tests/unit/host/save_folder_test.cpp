/*
 * Checks which folder save_dialog_folder proposes: the configured one if it exists and is a
 * folder, else home.
 */
#include "host/save_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::TempFolder;

TEST(SaveDialogFolder, ThePicturesFolderWhenItExistsElseHome) {
  TempFolder folder;
  const auto home = folder / "home";
  const auto pictures = folder / "home/Pictures";
  std::filesystem::create_directories(pictures);
  testing::write_file(folder / "a-file", "x");

  struct Case {
    const char* name;
    std::string pictures;  // empty: none configured
    // Makes the call pass a null pointer in place of the text, so pictures is not used then. A
    // null and an empty text are separate cases with the same result, home.
    bool none = false;     // no value at all
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"configured and present", pictures.string(), false, pictures},
      {"configured but missing", (folder / "home/Bilder").string(), false, home},
      {"configured as a file", (folder / "a-file").string(), false, home},
      {"configured empty", "", false, home},
      {"not configured", "", true, home},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(save_dialog_folder(c.none ? nullptr : c.pictures.c_str(), home), c.expected);
  }
}

}  // namespace
}  // namespace zephlora
