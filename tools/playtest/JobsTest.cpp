// The job runner of the playtest: every job's output comes back whole and in
// order, and a worker that does not exit 0 fails the run with a line that
// names it.
#include "Jobs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace playtest {
namespace {

TEST(Jobs, EveryOutputComesBackWholeInJobOrder) {
  const std::string big(1 << 20, 'x');  // more than a pipe holds
  const JobsDone done = RunJobs(
      5, 2, [&](int i) { return i == 2 ? big : "job " + std::to_string(i); },
      [](int i) { return "job " + std::to_string(i); });
  EXPECT_TRUE(done.ok);
  ASSERT_EQ(done.out.size(), 5u);
  EXPECT_EQ(done.out[0], "job 0");
  EXPECT_EQ(done.out[2], big);
  EXPECT_EQ(done.out[4], "job 4");
}

TEST(Jobs, AWorkerThatDoesNotExitZeroFailsTheRun) {
  struct Case {
    const char* how;
    std::function<std::string()> job;
    const char* line;
  } cases[] = {
      {"crash", [] { std::abort(); return std::string(); }, "the worker for the crash failed: killed by signal 6"},
      {"exit", [] { ::_exit(4); return std::string(); }, "the worker for the exit failed: exit code 4"},
      {"throw", []() -> std::string { throw std::runtime_error("no data"); },
       "zk_playtest: no data\nzk_playtest: the worker for the throw failed: exit code 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    testing::internal::CaptureStderr();
    const JobsDone done = RunJobs(
        3, 3, [&](int i) { return i == 1 ? c.job() : std::string("fine"); },
        [&](int i) { return i == 1 ? std::string("the ") + c.how : "another"; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.failed, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(done.out[0], "fine");
    EXPECT_EQ(done.out[2], "fine");
    EXPECT_NE(err.find(c.line), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace playtest
