// zk_playtest: scripted players on the simulated loop with seeded draws, a
// table per level for tuning the game's data.
//
//   zk_playtest [--reigns N] [--levels easy,normal,hard] [--players proceed,random,careful,manual,recipe,planner]
//               [--states S] [--threats-only] [--repeats R] [--horizon H] [--state-jobs K] [--no-first-moves] [--cap MONTHS] [--jobs J]
//               [--seed-offset N]    (the players' reigns from other seeds: a fresh sample)
//               [--actions FOLDER]   (play with these effect and terms files instead)
//
// Each level's first moves and each five reigns of a player run in a process
// of their own, at most J at a time;
// a level's first moves share its states among K more (J x K at most).
#include <algorithm>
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

// A player's reigns are played in pieces of this many, each piece a job, so
// that a slow player's table is shared among the jobs.
constexpr int kReignsPerJob = 5;

struct Task {
  zk::Difficulty level;
  std::string player;  // empty: the first moves
  int first = 0;       // the player's reigns first .. first + count - 1
  int count = 0;
};

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string p; std::getline(in, p, ',');)
    if (!p.empty()) parts.push_back(p);
  return parts;
}

// The player a name of --players stands for, and the name its table shows.
PlayerMaker MakerOf(const std::string& player, std::string& name) {
  name = player;
  if (player == "proceed") {
    name = "proceed only";
    return [](std::uint64_t) { return std::make_unique<ProceedOnlyPlayer>(); };
  }
  if (player == "random")
    return [](std::uint64_t seed) { return std::make_unique<RandomPlayer>(static_cast<unsigned>(seed * 7919)); };
  if (player == "careful") return [](std::uint64_t) { return std::make_unique<CarefulPlayer>(); };
  if (player == "recipe") return [](std::uint64_t) { return std::make_unique<RecipePlayer>(); };
  if (player == "planner") return [](std::uint64_t seed) { return std::make_unique<PlannerPlayer>(seed); };
  if (player == "manual") return [](std::uint64_t) { return std::make_unique<ManualPlayer>(); };
  return nullptr;
}

std::string Run(const Task& task, const Options& o) {
  if (task.player.empty()) return FirstMoveTable(task.level, o);
  std::string name;
  return PlayReigns(MakerOf(task.player, name), task.level, o, task.first, task.count);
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
    for (const std::string& p : players) {
      std::string name;
      if (!MakerOf(p, name)) Usage();
      for (int first = 0; first < o.reigns; first += kReignsPerJob)
        tasks.push_back({level, p, first, std::min(kReignsPerJob, o.reigns - first)});
    }
    if (firstMoves) tasks.push_back({level, ""});
  }

  static const char* const kLevelNames[3] = {"Easy", "Normal", "Hard"};
  const JobsDone done = RunJobs(
      static_cast<int>(tasks.size()), jobs, [&](int i) { return Run(tasks[static_cast<std::size_t>(i)], o); },
      [&](int i) {
        const Task& t = tasks[static_cast<std::size_t>(i)];
        if (t.player.empty()) return std::string(kLevelNames[t.level]) + " first moves";
        return std::string(kLevelNames[t.level]) + " " + t.player + ", reigns " + std::to_string(t.first + 1) + "-" +
               std::to_string(t.first + t.count);
      });

  int shown = -1;
  for (std::size_t i = 0; i < tasks.size();) {
    const Task& t = tasks[i];
    if (t.level != shown) {
      shown = t.level;
      std::printf("\n== %s (%d reigns per player, cap %d months)\n%s", kLevelNames[t.level], o.reigns, o.cap,
                  TableHeading().c_str());
    }
    if (t.player.empty()) {
      std::fputs(done.failed[i] ? "  (this part's worker failed: see the line on stderr)\n" : done.out[i].c_str(), stdout);
      ++i;
      continue;
    }
    // The pieces of one player's reigns follow each other.
    std::string reigns;
    bool failed = false;
    for (; i < tasks.size() && tasks[i].level == t.level && tasks[i].player == t.player; ++i) {
      failed = failed || done.failed[i];
      reigns += done.out[i];
    }
    std::string name;
    MakerOf(t.player, name);
    std::fputs(failed ? "  (this part's worker failed: see the line on stderr)\n"
                      : PlayerTable(name, ReignsFrom(reigns)).c_str(),
               stdout);
  }
  return done.ok ? 0 : 1;
}
