// Headless months per second on one core: a reign on the simulated loop,
// every timer of the month run at once and every window it opens answered
// with one of its buttons. The country is calmed before each month (its
// groups, money and neighbours set back to the reign's start, its chiefs made
// loyal) so the president lives through any number of months.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestGame.h"

namespace fs = std::filesystem;
using zk::test::TestGame;

namespace {

// The player starts the game from a folder of his own, not from the game's.
struct Home {
  std::string path;
  Home() {
    path = (fs::temp_directory_path() / "zkbench-home-XXXXXX").string();
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~Home() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

class Reign {
 public:
  Reign() : t_(home_.path) {
    t_.loop.whenIdle = [this] { return AnswerTopForm(); };
    t_.StartReign(zk::Normal);
    calm_ = t_.State();
  }

  // One month: optionally the player's look round, then "Proceed" and all
  // that the month brings until the strip takes clicks again.
  void Month(bool lookRound) {
    Calm();
    const int month = t_.State().MonthsInPower;
    if (lookRound) {
      for (int i = 0; i < 6; ++i) t_.Move("frmMain", "Label5", i);
      t_.Click("frmMain", "Label5", 0);  // the action list
      t_.Click("frmMain", "Label5", 1);  // the budget
    }
    if (!t_.Click("frmMain", "Label5", 4)) throw std::runtime_error("Proceed was not taken");
    for (int guard = 0; guard < 100; ++guard) {
      while (t_.loop.AnyTimerArmed()) t_.Advance(t_.loop.NextDueIn());
      if (t_.IsEnabled("frmMain") && t_.IsVisible("frmMain")) break;
      if (!AnswerTopForm()) throw std::runtime_error("the month waits for a window that takes no click");
    }
    if (t_.State().MonthsInPower != month + 1 || t_.loop.Quitting())
      throw std::runtime_error("the reign ended in month " + std::to_string(month) + ": " + t_.Message());
    t_.ClearSounds();
  }

 private:
  // Groups, money and neighbours as at the start, and loyal chiefs, so that
  // no month is the last.
  void Calm() {
    zk::GameState& s = t_.State();
    s.PartyStrength = calm_.PartyStrength;
    s.PartyOpposition = calm_.PartyOpposition;
    s.PartyPopulation = calm_.PartyPopulation;
    s.Expenses = calm_.Expenses;
    s.IncomePerPerson = calm_.IncomePerPerson;
    s.TaxRate = calm_.TaxRate;
    s.Treasury = calm_.Treasury;
    s.AmericanOpposition = calm_.AmericanOpposition;
    s.WarState = 0;
    s.AttackingGuerrillas = 0;
    s.ArmyChiefs[0][zk::Ambition] = 1;  // chiefs who plot no coup
    s.PoliceChiefs[0][zk::Ambition] = 1;
    if (s.MonthsInPower > 30000) s.MonthsInPower = 100;  // the count stops at 32767
  }

  // Clicks a button of the window that takes input (the strip aside): the
  // first, then the next while the same window stays up.
  bool AnswerTopForm() {
    platform::Forms& forms = t_.game.forms;
    for (platform::Form* f : forms.InZOrder()) {
      if (f->name == "frmMain" || !forms.AcceptsInput(*f)) continue;
      tries_ = f == answered_ ? tries_ + 1 : 0;
      answered_ = f;
      if (tries_ > 100) return false;
      std::vector<platform::Control*> buttons;
      for (const auto& c : f->Controls())
        if (c->Click && forms.AcceptsInput(*c)) buttons.push_back(c.get());
      if (buttons.empty()) return f->Click && forms.ClickForm(*f);
      return forms.Click(*buttons[tries_ % buttons.size()]);
    }
    return false;
  }

  Home home_;
  TestGame t_;
  zk::GameState calm_;
  const platform::Form* answered_ = nullptr;
  std::size_t tries_ = 0;
};

void RunMonths(benchmark::State& state, bool lookRound, double goal) {
  Reign reign;
  for (auto _ : state) reign.Month(lookRound);
  state.counters["months_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["goal"] = goal;
}

void BM_ProceedOnly(benchmark::State& state) { RunMonths(state, false, 100000); }
void BM_WithMenuActionsAndBudget(benchmark::State& state) { RunMonths(state, true, 20000); }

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
      if (m == 0) rssStart = RssKiB();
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
BENCHMARK(BM_TenThousandMonths)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
