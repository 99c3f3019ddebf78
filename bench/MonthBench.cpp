// Headless months per second on one core: a calm reign on the simulated
// loop (see CalmReign.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CalmReign.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;
using zk::test::TestGame;

namespace {

// The player starts the game from a folder of his own, not from the game's.
struct Home {
  std::string path;
  Home() {
    // mkdtemp replaces the six X's in place, so path itself becomes the real folder name.
    path = (fs::temp_directory_path() / "zkbench-home-XXXXXX").string();
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~Home() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

class Reign {
 public:
  Reign() : t_(home_.path), reign_(t_.game, t_.loop) {}
  void Month(bool lookRound) {
    reign_.Month(lookRound);
    t_.ClearSounds();
  }

 private:
  // The order matters: the game is given the folder's path and the reign refers to the game.
  // Destruction runs backwards, so the folder goes last.
  Home home_;
  TestGame t_;
  zk::bench::CalmReign reign_;
};

// The reign is set up outside the timed loop. The rate divides months by time, so 50,000 months in
// half a second show as 100,000; the goal is only printed beside it.
void RunMonths(benchmark::State& state, bool lookRound, double goal) {
  Reign reign;
  for (auto _ : state) reign.Month(lookRound);
  state.counters["months_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["goal"] = goal;
}

void BM_ProceedOnly(benchmark::State& state) { RunMonths(state, false, 100000); }
void BM_WithMenuActionsAndBudget(benchmark::State& state) { RunMonths(state, true, 20000); }

// Takes the first word of each line and skips the rest until the resident size turns up; 0 when it
// is not found.
long RssKiB() {
  std::ifstream in("/proc/self/status");
  std::string key;
  long value = 0;
  while (in >> key) {
    if (key == "VmRSS:") {
      in >> value;
      return value;
    }
    in.ignore(4096, '\n');
  }
  return 0;
}

// 10,000 months with the look round: time per month and RSS over the first
// and the last thousand.
void BM_TenThousandMonths(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kMonths = 10000, kSpan = 1000;
  for (auto _ : state) {
    Reign reign;
    double firstUs = 0, lastUs = 0;
    long rssStart = 0, rssEnd = 0;
    for (int m = 0; m < kMonths; ++m) {
      // Read after the reign is set up, so the growth shown leaves out the cost of building the
      // game.
      if (m == 0) rssStart = RssKiB();
      // Months 0 to 999 and 9,000 to 9,999 are timed. Each adds a thousandth of its time, so the
      // sums are already means.
      const bool timed = m < kSpan || m >= kMonths - kSpan;
      const auto start = Clock::now();
      reign.Month(true);
      if (timed) {
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        (m < kSpan ? firstUs : lastUs) += us / kSpan;
      }
    }
    rssEnd = RssKiB();
    state.counters["us_per_month_first_1k"] = firstUs;
    state.counters["us_per_month_last_1k"] = lastUs;
    state.counters["rss_KiB_start"] = static_cast<double>(rssStart);
    state.counters["rss_KiB_end"] = static_cast<double>(rssEnd);
  }
}

}  // namespace

BENCHMARK(BM_ProceedOnly);
BENCHMARK(BM_WithMenuActionsAndBudget);
// One iteration already plays all 10,000 months, so the count is fixed at one.
BENCHMARK(BM_TenThousandMonths)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
