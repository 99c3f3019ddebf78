// zk_playtest: scripted players on the simulated loop with seeded draws, a
// table per level for tuning the game's data.
//
//   zk_playtest [--reigns N] [--levels easy,normal,hard] [--players proceed,random,careful,manual,recipe,planner]
//               [--states S] [--threats-only] [--repeats R] [--horizon H] [--state-jobs K] [--no-first-moves] [--cap MONTHS] [--jobs J]
//               [--seed-offset N]    (the players' reigns from other seeds: a fresh sample)
//               [--actions FOLDER]   (play with these effect and terms files instead)
//
// Each level and player runs in a process of its own, at most J at a time;
// a level's first moves share its states among K more (J x K at most).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Benchmark.h"
#include "CarefulPlayer.h"
#include "ManualPlayer.h"
#include "PlannerPlayer.h"
#include "ProceedOnlyPlayer.h"
#include "RandomPlayer.h"
#include "RecipePlayer.h"

using namespace playtest;

namespace {

struct Task {
  zk::Difficulty level;
  std::string player;  // empty: the first moves
  std::string out;
  pid_t pid = 0;
  int pipe = -1;
};

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string p; std::getline(in, p, ',');)
    if (!p.empty()) parts.push_back(p);
  return parts;
}

std::string Run(const Task& task, const Options& o) {
  if (task.player.empty()) return FirstMoveTable(task.level, o);
  PlayerMaker make;
  std::string name = task.player;
  if (name == "proceed") {
    name = "proceed only";
    make = [](std::uint64_t) { return std::make_unique<ProceedOnlyPlayer>(); };
  } else if (name == "random") {
    make = [](std::uint64_t seed) { return std::make_unique<RandomPlayer>(static_cast<unsigned>(seed * 7919)); };
  } else if (name == "careful") {
    make = [](std::uint64_t) { return std::make_unique<CarefulPlayer>(); };
  } else if (name == "recipe") {
    make = [](std::uint64_t) { return std::make_unique<RecipePlayer>(); };
  } else if (name == "planner") {
    make = [](std::uint64_t seed) { return std::make_unique<PlannerPlayer>(seed); };
  } else if (name == "manual") {
    make = [](std::uint64_t) { return std::make_unique<ManualPlayer>(); };
  } else {
    return "unknown player " + name + "\n";
  }
  return PlayerTable(name, make, task.level, o);
}

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: zk_playtest [--reigns N] [--levels easy,normal,hard] [--players proceed,random,careful,manual,recipe,planner]\n"
               "                   [--states S] [--threats-only] [--repeats R] [--horizon H] [--state-jobs K] [--no-first-moves] [--cap MONTHS] [--jobs J]\n"
               "                   [--seed-offset N] [--actions FOLDER]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<std::string> levels = {"easy", "normal", "hard"};
  std::vector<std::string> players = {"proceed", "random", "careful", "manual", "recipe", "planner"};
  bool firstMoves = true;
  int jobs = 6;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) Usage();
      return argv[++i];
    };
    if (a == "--reigns") o.reigns = std::atoi(next().c_str());
    else if (a == "--levels") levels = Split(next());
    else if (a == "--players") players = Split(next());
    else if (a == "--states") o.states = std::atoi(next().c_str());
    else if (a == "--repeats") o.repeats = std::max(1, std::atoi(next().c_str()));
    else if (a == "--horizon") o.horizon = std::max(0, std::atoi(next().c_str()));
    else if (a == "--state-jobs") o.stateJobs = std::atoi(next().c_str());
    else if (a == "--cap") o.cap = std::atoi(next().c_str());
    else if (a == "--seed-offset") o.seedOffset = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--jobs") jobs = std::max(1, std::atoi(next().c_str()));
    else if (a == "--no-first-moves") firstMoves = false;
    else if (a == "--threats-only") o.threatsOnly = true;
    else if (a == "--actions") PlayWithActions(next());
    else Usage();
  }
  std::vector<Task> tasks;
  for (const std::string& l : levels) {
    zk::Difficulty level = zk::Normal;
    if (l == "easy") level = zk::Easy;
    else if (l == "hard") level = zk::Hard;
    else if (l != "normal") Usage();
    for (const std::string& p : players) tasks.push_back({level, p, "", 0, -1});
    if (firstMoves) tasks.push_back({level, "", "", 0, -1});
  }

  // Children write their part to a pipe; the parent reads each to its end.
  std::size_t started = 0, finished = 0;
  std::vector<std::size_t> running;
  while (finished < tasks.size()) {
    while (started < tasks.size() && static_cast<int>(running.size()) < jobs) {
      Task& t = tasks[started];
      int fds[2];
      if (::pipe(fds) != 0) return 1;
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        const std::string out = Run(t, o);
        std::size_t done = 0;
        while (done < out.size()) {
          const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
          if (n <= 0) break;
          done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
      }
      ::close(fds[1]);
      t.pid = pid;
      t.pipe = fds[0];
      running.push_back(started++);
    }
    // Read the oldest running task to its end.
    const std::size_t i = running.front();
    running.erase(running.begin());
    Task& t = tasks[i];
    char buf[4096];
    for (ssize_t n; (n = ::read(t.pipe, buf, sizeof buf)) > 0;) t.out.append(buf, static_cast<std::size_t>(n));
    ::close(t.pipe);
    int status = 0;
    ::waitpid(t.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) t.out += "  (this part failed)\n";
    ++finished;
  }

  static const char* const kLevelNames[3] = {"Easy", "Normal", "Hard"};
  int shown = -1;
  for (const Task& t : tasks) {
    if (t.level != shown) {
      shown = t.level;
      std::printf("\n== %s (%d reigns per player, cap %d months)\n%s", kLevelNames[t.level], o.reigns, o.cap,
                  TableHeading().c_str());
    }
    std::fputs(t.out.c_str(), stdout);
  }
  return 0;
}
