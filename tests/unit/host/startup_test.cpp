/*
 * Checks the last steps of start-up: the wording of fatal errors, the exits with code 101 and the
 * helper that runs a job on a thread with a chosen stack size. The exits are death tests, which
 * run the call in a child process and match its exit code and error output. The thread helper
 * reports a throwing job as a result, and context assembly turns such a failure into an exit.
 */
#include "host/startup.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include "support/scoped_environment.h"

namespace zephlora {
namespace {

class Startup : public ::testing::Test {
 protected:
  // The worker pool's threads may exist: start a fresh process for each death test.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The cause is put in quotation marks and its own quotation marks are escaped, while the message
// stays plain.
TEST(FatalText, IsMessageColonBlankCause) {
  EXPECT_EQ(fatal_text(journal_profile_message, journal_profile_cause("Missing home directory")),
            "Open journal profile: \"Missing home directory\"");
  EXPECT_EQ(journal_profile_cause("a \"b\" c"), "\"a \\\"b\\\" c\"");
}

TEST(DisplayFailureCause, NamesTheDisplayVariablesThatAreSet) {
  const struct {
    std::optional<std::string> display, wayland_display;
    std::string cause;
  } cases[] = {
      {std::nullopt, std::nullopt, "Cannot open a display: DISPLAY and WAYLAND_DISPLAY are not set"},
      {":99", std::nullopt, "Cannot open a display: DISPLAY is \":99\""},
      {"", std::nullopt, "Cannot open a display: DISPLAY is \"\""},
      {std::nullopt, "wayland-0", "Cannot open a display: WAYLAND_DISPLAY is \"wayland-0\""},
      {":1", "wayland-1", "Cannot open a display: DISPLAY is \":1\", WAYLAND_DISPLAY is \"wayland-1\""},
  };
  for (const auto& c : cases) EXPECT_EQ(display_failure_cause(c.display, c.wayland_display), c.cause);
}

TEST_F(Startup, UncreatableDataFolderExitsWith101AndTheReason) {
  // No scratch folder: a death test runs the test body again in a child that never cleans up.
  testing::ScopedEnvironment environment;
  // /dev/null is not a folder, so creating anything below it fails even for root.
  environment.set("ZEPHLORA_DATA", "/dev/null/data");
  EXPECT_EXIT(open_journal_profile_or_exit(), ::testing::ExitedWithCode(101),
              "^Open journal profile: \"Not a directory\"\n$");
}

TEST(ContextThread, RunsTheJobOnAThreadWithAnEightMebibyteStack) {
  std::size_t stack_size = 0;
  bool other_thread = false;
  const auto caller = pthread_self();
  // The job writes to locals of this test through references, so it must have ended by the time
  // the call returns.
  ThreadResult result = run_on_thread_with_stack(
      [&] {
        pthread_attr_t attributes;
        // Asks the running thread for its actual stack instead of trusting the requested size.
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &stack_size);
        pthread_attr_destroy(&attributes);
        other_thread = !pthread_equal(caller, pthread_self());
      },
      context_thread_stack_size);
  EXPECT_EQ(result.outcome, ThreadOutcome::Finished);
  EXPECT_TRUE(other_thread);
  EXPECT_GE(stack_size, 8u * 1024 * 1024);
}

// An exception leaving a thread's function would end the process, so it has to be caught on that
// thread and handed back as text.
TEST(ContextThread, AJobThatThrowsIsReported) {
  ThreadResult result =
      run_on_thread_with_stack([] { throw std::runtime_error("no resources"); }, context_thread_stack_size);
  EXPECT_EQ(result.outcome, ThreadOutcome::Failed);
  EXPECT_EQ(result.text, "no resources");
}

TEST_F(Startup, FailedContextAssemblyExitsWith101) {
  // Starts from the same exception as the test above, but here nobody receives a result: the
  // process ends, with the exception's text after the fixed message.
  EXPECT_EXIT(assemble_context_on_thread([] { throw std::runtime_error("no resources"); }),
              ::testing::ExitedWithCode(101), "generated application context failed during creation: no resources");
}

}  // namespace
}  // namespace zephlora
