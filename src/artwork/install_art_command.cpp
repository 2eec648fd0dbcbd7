#include "artwork/install_art_command.h"

#include <exception>

#include "artwork/install_art_run.h"
#include "artwork/install_commons_art.h"

namespace zephlora {

namespace {

/// The installation under way in this process, which has one data folder.
SharedRun& art_installations() {
  static auto* installations = new SharedRun("the card-art installation did not run");  // outlives every run
  return *installations;
}

}  // namespace

Reply install_art_command(CommandContext& context, const Request&) {
  return install_art(context, art_installations(), [](ShellServices& shell, const std::filesystem::path& data_dir) {
    return install_commons_art(shell, data_dir, default_art_install_sources());
  });
}

Reply install_art(CommandContext& context, SharedRun& installations, const ArtInstallation& installation) {
  const std::filesystem::path data_dir = context.store.data_dir;
  ShellServices& shell = context.shell;
  Status outcome = installations.run([&]() -> Status {
    // A fault inside the run still unwinds it, so its temporary folder is removed, and becomes its text.
    try {
      return installation(shell, data_dir);
    } catch (const std::exception& fault) {
      return Failure{fault.what()};
    } catch (...) {
      return Failure{"the card-art installation ended by an internal fault"};
    }
  });
  ZEPHLORA_TRY(std::move(outcome));
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
