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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Benchmark.h"
#include "CarefulPlayer.h"
#include "Jobs.h"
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
    for (const std::string& p : players) tasks.push_back({level, p});
    if (firstMoves) tasks.push_back({level, ""});
  }

  static const char* const kLevelNames[3] = {"Easy", "Normal", "Hard"};
  const JobsDone done = RunJobs(
      static_cast<int>(tasks.size()), jobs, [&](int i) { return Run(tasks[static_cast<std::size_t>(i)], o); },
      [&](int i) {
        const Task& t = tasks[static_cast<std::size_t>(i)];
        return std::string(kLevelNames[t.level]) + " " + (t.player.empty() ? "first moves" : t.player);
      });

  int shown = -1;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const Task& t = tasks[i];
    if (t.level != shown) {
      shown = t.level;
      std::printf("\n== %s (%d reigns per player, cap %d months)\n%s", kLevelNames[t.level], o.reigns, o.cap,
                  TableHeading().c_str());
    }
    std::fputs(done.failed[i] ? "  (this part's worker failed: see the line on stderr)\n" : done.out[i].c_str(), stdout);
  }
  return done.ok ? 0 : 1;
}
