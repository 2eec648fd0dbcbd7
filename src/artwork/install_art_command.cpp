#include "artwork/install_art_command.h"

#include <exception>
#include <filesystem>

#include "artwork/install_commons_art.h"
#include "main/worker_pool.h"

namespace zephlora {

Reply install_art_command(CommandContext& context, const Request&) {
  const std::filesystem::path data_dir = context.store.data_dir;
  ShellServices& shell = context.shell;
  Status outcome = Failure{"the card-art installation did not run"};
  run_blocking([&] {
    // A fault inside the run still unwinds it, so its temporary folder is removed, and becomes its text.
    try {
      outcome = install_commons_art(shell, data_dir, default_art_install_sources());
    } catch (const std::exception& fault) {
      outcome = Failure{fault.what()};
    } catch (...) {
      outcome = Failure{"the card-art installation ended by an internal fault"};
    }
  });
  if (!outcome) return outcome.failure();
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
