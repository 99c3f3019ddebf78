// Jobs run in forked workers, a few at a time: each worker sends back what
// its job returns. A worker that does not exit 0 (a crash, a kill, a job that
// throws) fails the run: a line on stderr says which and how.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

struct JobsDone {
  std::vector<std::string> out;  // by job; empty for a failed one
  std::vector<bool> failed;      // by job
  bool ok = true;                // every worker exited 0
};

// Runs job(0) .. job(count - 1), at most `parallel` at once; `name(i)` says
// which job a failure line is about.
JobsDone RunJobs(int count, int parallel, const std::function<std::string(int)>& job,
                 const std::function<std::string(int)>& name);

}  // namespace playtest
