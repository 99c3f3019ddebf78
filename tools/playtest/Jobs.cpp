/*
 * Runs each job in a forked process and gathers the bytes it returns through a pipe. RunJobs keeps
 * up to `parallel` workers going and stores output by job index, so the order of finishing does
 * not matter. A failed job has its output cleared and is marked, while the others go on.
 */
#include "Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>

namespace playtest {

namespace {

struct Worker {
  int job;
  pid_t pid;
  int pipe;
};

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A pipe may take only part of the bytes, so writing goes on from where it stopped.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) ::_exit(3);
    done += static_cast<std::size_t>(n);
  }
}

[[noreturn]] void Work(int fd, int job, const std::function<std::string(int)>& run) {
  int code = 0;
  try {
    WriteAll(fd, run(job));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zk_playtest: %s\n", e.what());
    code = 1;
  }
  // _exit does not flush stdio, and it skips the exit handlers inherited from the parent.
  std::fflush(nullptr);
  ::_exit(code);
}

std::string HowItEnded(int status) {
  if (WIFSIGNALED(status))
    return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
  return "ended oddly";
}

}  // namespace

JobsDone RunJobs(int count, int parallel, const std::function<std::string(int)>& job,
                 const std::function<std::string(int)>& name) {
  JobsDone done;
  done.out.resize(static_cast<std::size_t>(std::max(0, count)));
  done.failed.resize(done.out.size());
  parallel = std::max(1, parallel);
  std::deque<Worker> running;
  int next = 0;
  auto fail = [&](int i, const std::string& how) {
    std::fprintf(stderr, "zk_playtest: the worker for %s failed: %s\n", name(i).c_str(), how.c_str());
    done.out[static_cast<std::size_t>(i)].clear();
    done.failed[static_cast<std::size_t>(i)] = true;
    done.ok = false;
  };
  while (next < count || !running.empty()) {
    while (next < count && static_cast<int>(running.size()) < parallel) {
      int fds[2];
      if (::pipe(fds) != 0) {
        fail(next++, std::string("no pipe: ") + std::strerror(errno));
        continue;
      }
      // Text still buffered at the fork would be printed by both processes.
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        // The child inherits the read ends of earlier workers and has no use for them.
        for (const Worker& w : running) ::close(w.pipe);
        Work(fds[1], next, job);
      }
      ::close(fds[1]);
      if (pid < 0) {
        ::close(fds[0]);
        fail(next++, std::string("no fork: ") + std::strerror(errno));
        continue;
      }
      running.push_back({next++, pid, fds[0]});
    }
    // Reached with nothing running when every start in this round failed.
    if (running.empty()) continue;
    // The oldest worker is read to its end; the others wait on full pipes.
    const Worker w = running.front();
    running.pop_front();
    std::string& out = done.out[static_cast<std::size_t>(w.job)];
    char buf[65536];
    // Read returns 0 once all write ends are closed, which is why the parent closes its own right
    // after the fork.
    for (ssize_t n; (n = ::read(w.pipe, buf, sizeof buf)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(w.pipe);
    int status = 0;
    while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Output counts only after a clean exit; bytes from a worker that died midway are thrown away.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(w.job, HowItEnded(status));
  }
  return done;
}

}  // namespace playtest
