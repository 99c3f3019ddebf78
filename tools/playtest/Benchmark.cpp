#include "Benchmark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "CarefulPlayer.h"
#include "ProceedOnlyPlayer.h"
#include "RandomPlayer.h"
#include "platform/Forms.h"
#include "scores/ReignScore.h"

namespace playtest {

using namespace zk;

namespace {

constexpr int kActions[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25};
constexpr int kGiveUpRefusals = 30;
constexpr int kStepLimit = 200000;
// Months between the best and the worst first move of a state that make the choice matter.
constexpr double kMatters = 1.0;

// The windows the player opens himself; every other one that takes input
// is a dialog that waits for an answer (the war report needs none).
const std::set<std::string> kOwnWindows = {"frmMain", "ZemKolvar", "frmActions", "frmShow",  "frmTaxes",
                                           "frmBank", "frmPolice", "frmArmy",    "frmOptions", "frmAIN",
                                           "frmHistory", "frmAbout", "frmTop102", "frmStart", "frmlogo", "frmWAR"};

platform::Form* WaitingDialog(Session& s) {
  auto& forms = s.t.game.forms;
  if (platform::Form* m = forms.TopModal()) return m;
  auto order = forms.InZOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!kOwnWindows.count((*it)->name) && forms.AcceptsInput(**it)) return *it;
  return nullptr;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t i = static_cast<std::size_t>(std::floor(q * (v.size() - 1) + 0.5));
  return v[std::min(i, v.size() - 1)];
}

std::string OneDecimal(double a) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", a);
  return buf;
}

}  // namespace

Reign PlayReign(Player& player, Difficulty level, std::uint64_t seed, int cap, const FirstMove* first, bool* taken,
                Player* leadIn) {
  Session s(level, seed);
  Player* playing = leadIn ? leadIn : &player;
  auto& forms = s.t.game.forms;
  s.t.loop.whenIdle = [&] {
    platform::Form* m = forms.TopModal();
    if (!m) return false;
    playing->Answer(s, *m);
    s.Watch();
    return true;
  };
  if (taken) *taken = false;
  Reign r;
  int refusals = 0;
  bool forced = first == nullptr;
  for (int step = 0;; ++step) {
    s.Watch();
    if (s.Over()) break;
    if (step > kStepLimit) {
      s.end = End::Locked;
      platform::Form* d = WaitingDialog(s);
      if (s.trace)
        std::fprintf(stderr, "end: no way on in month %d at %s\n", s.S().MonthsInPower, d ? d->name.c_str() : "-");
      break;
    }
    // A running timer first: a dialog that stays up while it runs (the
    // announcement of an attempt) has been answered already.
    const std::int64_t due = s.t.loop.NextDueIn();
    if (due >= 0) {
      s.t.Advance(due);
      continue;
    }
    if (platform::Form* d = WaitingDialog(s)) {
      playing->Answer(s, *d);
      continue;
    }
    if (s.S().MonthsInPower >= cap) { s.end = End::Alive; break; }
    if (!forced && s.S().MonthsInPower >= first->atMonth) {
      forced = true;
      if (first->action != 0 && !s.Act(first->action)) break;
      if (taken) *taken = true;
      s.t.random.Seed(first->reseed);
      playing = &player;
      refusals = 0;
    }
    if (!playing->Decide(s, refusals)) {
      s.end = End::Locked;
      if (s.trace) std::fprintf(stderr, "end: locked in month %d (%s)\n", s.S().MonthsInPower, s.t.Message().c_str());
      break;
    }
    if (s.Proceed()) refusals = 0;
    else if (++refusals > kGiveUpRefusals) { s.end = End::Locked; break; }
  }
  r.months = s.S().MonthsInPower;
  r.end = s.end;
  r.score = ReignScore(s.S()) / 100000.0;
  r.used = s.used;
  return r;
}

std::string TableHeading() {
  return "player        reigns  median   p10   p90  past 6    fled  exec  killed  CIA  locked  alive  score  actions/reign\n";
}

std::string PlayerTable(const std::string& name, const PlayerMaker& make, Difficulty level, const Options& o) {
  std::vector<double> months, scores;
  std::array<int, kEnds> ends{};
  std::array<double, 26> used{};
  double actions = 0;
  for (int i = 0; i < o.reigns; ++i) {
    const std::uint64_t seed = 1 + i + 100000ULL * level;
    std::unique_ptr<Player> p = make(seed);
    const Reign r = PlayReign(*p, level, seed, o.cap);
    months.push_back(r.months);
    scores.push_back(r.score);
    ++ends[static_cast<int>(r.end)];
    for (int a = 0; a < 26; ++a) {
      used[a] += r.used[a];
      actions += r.used[a];
    }
  }
  char line[256];
  const double n = std::max(1, o.reigns);
  const double past6 = static_cast<double>(std::count_if(months.begin(), months.end(), [](double m) { return m > 6; }));
  std::snprintf(line, sizeof line,
                "%-13s %6d  %6.0f %5.0f %5.0f  %5.0f%%   %4.0f%% %4.0f%% %5.0f%% %3.0f%% %5.0f%% %5.0f%% %6.0f  %6.1f\n",
                name.c_str(), o.reigns, Percentile(months, 0.5), Percentile(months, 0.1), Percentile(months, 0.9),
                100 * past6 / n,
                100 * ends[0] / n, 100 * ends[1] / n, 100 * ends[2] / n, 100 * ends[3] / n, 100 * ends[4] / n,
                100 * ends[5] / n, Percentile(scores, 0.5), actions / n);
  std::string out = line;
  out += "              used per reign:";
  for (int a : kActions)
    if (used[a] > 0) out += " " + std::to_string(a) + ":" + OneDecimal(used[a] / n);
  return out + "\n";
}

std::string FirstMoveTable(Difficulty level, const Options& o) {
  // Per action: states where it could be taken, where it was best, the summed
  // loss against the best move of the state, and the summed months.
  struct Tally {
    int states = 0, best = 0;
    double loss = 0, months = 0;
  };
  std::array<Tally, 26> tally{};
  Tally none;
  // Careful play reaches later months than the other two.
  static const int kCarefulMonths[4] = {3, 6, 10, 16};
  static const int kOtherMonths[4] = {2, 1, 3, 2};
  for (int i = 0; i < o.states; ++i) {
    const std::uint64_t seed = 5000 + i + 100000ULL * level;
    const int way = i % 3;  // 0 careful, 1 proceed only, 2 random
    const int at = way == 0 ? kCarefulMonths[(i / 3) % 4] : kOtherMonths[(i / 3) % 4];
    std::array<double, 26> mean{};
    std::array<bool, 26> open{};
    double own = 0;
    bool reached = true;
    for (int a = 0; a <= 25; ++a) {
      if (a == 23) continue;
      double sum = 0;
      bool ok = true;
      for (int k = 0; k < o.repeats && ok; ++k) {
        CarefulPlayer p;
        ProceedOnlyPlayer proceed;
        RandomPlayer random(static_cast<unsigned>(seed));
        Player* leadIn = way == 0 ? nullptr : way == 1 ? static_cast<Player*>(&proceed) : &random;
        FirstMove m{at, a, 777 + 31ULL * k + seed};
        bool taken = false;
        const Reign r = PlayReign(p, level, seed, o.cap, &m, &taken, leadIn);
        if (!taken) ok = false;
        sum += r.months;
      }
      if (a == 0) {
        if (!ok) { reached = false; break; }
        own = sum / o.repeats;
        continue;
      }
      open[a] = ok;
      mean[a] = sum / o.repeats;
    }
    if (!reached) continue;
    double best = own, worst = own;
    for (int a : kActions)
      if (open[a]) {
        best = std::max(best, mean[a]);
        worst = std::min(worst, mean[a]);
      }
    // Best: no move did better, in a state where the choice mattered.
    const bool matters = best - worst >= kMatters;
    ++none.states;
    none.months += own;
    none.loss += best - own;
    if (matters && own >= best) ++none.best;
    for (int a : kActions) {
      if (!open[a]) continue;
      Tally& t = tally[a];
      ++t.states;
      t.months += mean[a];
      t.loss += best - mean[a];
      if (matters && mean[a] >= best) ++t.best;
    }
  }
  std::string out = "first move (then careful play), " + std::to_string(none.states) + " states x " +
                    std::to_string(o.repeats) + " reigns:\n  action  states  best in  mean months  loss vs best\n";
  auto row = [&](const std::string& name, const Tally& t) {
    char line[160];
    const double n = std::max(1, t.states);
    std::snprintf(line, sizeof line, "  %-6s  %6d  %7d  %11.1f  %12.1f\n", name.c_str(), t.states, t.best, t.months / n,
                  t.loss / n);
    out += line;
  };
  row("none", none);
  for (int a : kActions) row(std::to_string(a), tally[a]);
  return out;
}

}  // namespace playtest
