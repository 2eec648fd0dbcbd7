/*
 * Checks where find_bridge_folder looks for the bridge module, starting from the executable's
 * path: in web-extensions beside the executable, then in lib/zephlora of the prefix above it. The
 * executable is never created, so its path alone decides.
 */
#include "host/bridge_location.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::TempFolder;
using testing::write_file;

struct BridgeCase {
  const char* name;
  std::vector<const char*> files;  // relative to the scratch folder
  const char* expected;            // the folder found, relative to the scratch folder; null: not found
};

TEST(BridgeLocation, FindsTheModuleBesideTheExecutableElseInTheInstalledPrefix) {
  const BridgeCase cases[] = {
      {"build tree", {"build/web-extensions/zephlora-bridge.so"}, "build/web-extensions"},
      {"installed", {"prefix/lib/zephlora/zephlora-bridge.so"}, "prefix/lib/zephlora"},
      {"build tree first",
       {"prefix/bin/web-extensions/zephlora-bridge.so", "prefix/lib/zephlora/zephlora-bridge.so"},
       "prefix/bin/web-extensions"},
      {"folder without the module", {"prefix/lib/zephlora/other.so"}, nullptr},
      {"nothing", {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    for (const char* file : c.files) write_file(folder / file, "module");
    // The name is compared whole, so "build tree first" counts as installed: it runs from
    // prefix/bin, where both places hold a module and the order decides.
    const bool installed = std::string_view(c.name) != "build tree";
    const auto executable = folder / (installed ? "prefix/bin/zephlora" : "build/zephlora");
    const auto found = find_bridge_folder(executable);
    if (c.expected) {
      ASSERT_TRUE(found.ok()) << found.error();
      EXPECT_EQ(*found, folder / c.expected);
    } else {
      ASSERT_FALSE(found.ok());
      // Both cases without a result run from prefix/bin, so the two folders in the text are the
      // same for them.
      EXPECT_EQ(found.error(), "The bridge extension zephlora-bridge.so is missing; looked in " +
                                   (folder / "prefix/bin/web-extensions").string() + " and " +
                                   (folder / "prefix/lib/zephlora").string());
    }
  }
}

TEST(BridgeLocation, AFolderNamedLikeTheModuleIsNotTheModule) {
  TempFolder folder;
  // The path exists but is a folder, so a check for mere existence would wrongly find the module
  // here.
  std::filesystem::create_directories(folder / "bin/web-extensions/zephlora-bridge.so");
  EXPECT_FALSE(find_bridge_folder(folder / "bin/zephlora").ok());
}

}  // namespace
}  // namespace zephlora
