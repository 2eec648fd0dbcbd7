#pragma once
// The set-up of a temporary folder step by step, with a hook between the steps: a test sweeps there to
// show that no sweep ever takes a folder being set up.
#include <filesystem>
#include <functional>

#include "files/temporary_folder.h"

namespace zephlora {

struct TemporaryFolderSetup {
  /// Called after each step of the set-up with the path the folder has at that moment.
  using Step = std::function<void(const std::filesystem::path& folder)>;

  /// TemporaryFolder::create_in, calling `after_each_step` after each step.
  static Result<TemporaryFolder> create_in(const std::filesystem::path& parent, const Step& after_each_step);
};

}  // namespace zephlora
