// The command install_art: one installation at a time, a request that arrives meanwhile sharing its reply.
#include <gtest/gtest.h>

#include <thread>

#include "../support/counted_runner.h"
#include "../support/fake_shell_services.h"
#include "../support/held_job.h"
#include "artwork/install_art_run.h"

namespace zephlora {
namespace {

using testing::CountedRunner;
using testing::FakeShellServices;
using testing::HeldJob;

/// An installation that counts its runs and holds each until it is let go.
ArtInstallation held(HeldJob& job) {
  return [&job](ShellServices&, const std::filesystem::path&) { return job(); };
}

std::string text_of(const Reply& reply) {
  if (std::holds_alternative<Failure>(reply)) return std::get<Failure>(reply).text;
  return std::get<nlohmann::json>(reply).dump();
}

TEST(InstallArtCommand, ARequestWhileAnInstallationRunsGetsThatInstallationsReply) {
  struct Case {
    std::string description;
    Status outcome;
    std::string reply;
  };
  const std::vector<Case> cases = {
      {"the installation fails", Failure{"Not a directory"}, "Not a directory"},
      {"the installation succeeds", success(), "null"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    Store store;
    store.data_dir = "/nonexistent/data";
    FakeShellServices first_shell;
    FakeShellServices second_shell;
    CommandContext first_context{store, first_shell};
    CommandContext second_context{store, second_shell};
    HeldJob running(test.outcome);
    HeldJob second(Failure{"a second installation ran"});
    CountedRunner requests;
    SharedRun installations("did not run", requests.runner());

    Reply first_reply = nlohmann::json("no reply");
    Reply second_reply = nlohmann::json("no reply");
    std::thread first([&] { first_reply = install_art(first_context, installations, held(running)); });
    running.await_start();
    // The page was loaded again: its new preparation asks for the art while the first run goes on.
    std::thread again([&] { second_reply = install_art(second_context, installations, held(second)); });
    EXPECT_TRUE(requests.await_entered(2));  // the second request waits for the first's installation
    second.release();
    running.release();
    first.join();
    again.join();

    EXPECT_EQ(running.runs(), 1);
    EXPECT_EQ(second.runs(), 0);
    EXPECT_EQ(text_of(first_reply), test.reply);
    EXPECT_EQ(text_of(second_reply), test.reply);
  }
}

TEST(InstallArtCommand, ARequestAfterTheInstallationEndedStartsANewOne) {
  Store store;
  store.data_dir = "/nonexistent/data";
  FakeShellServices shell;
  CommandContext context{store, shell};
  SharedRun installations("did not run");
  int runs = 0;
  const ArtInstallation counted = [&](ShellServices&, const std::filesystem::path& data_dir) -> Status {
    ++runs;
    return Failure{"run " + std::to_string(runs) + " for " + data_dir.string()};
  };
  EXPECT_EQ(text_of(install_art(context, installations, counted)), "run 1 for /nonexistent/data");
  EXPECT_EQ(text_of(install_art(context, installations, counted)), "run 2 for /nonexistent/data");

  // A fault inside the installation becomes its reply and does not keep the next request waiting.
  const ArtInstallation faulty = [](ShellServices&, const std::filesystem::path&) -> Status {
    throw std::runtime_error("out of pixels");
  };
  EXPECT_EQ(text_of(install_art(context, installations, faulty)), "out of pixels");
  EXPECT_EQ(text_of(install_art(context, installations, counted)), "run 3 for /nonexistent/data");
}

}  // namespace
}  // namespace zephlora
